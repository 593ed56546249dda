/*
 * Runs the settings sheet: its buttons, its two switches and its slide in and out. Awake connects
 * the sheet's buttons and puts it away; OnEnable reloads the switches from the store and connects
 * the admin button; OnDisable undoes that connection and finishes running tweens. A switch press
 * goes through the manager, or straight to the store when the scene has none, then flips the shown
 * state and pops the icon. Opening and closing share slideTween and toggleSettingsPanel, so a new
 * slide replaces the one still running.
 */
#include "game/ui/SettingsMenu.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(SettingsMenu)

static_assert(SettingsMenu::SOUND_KEY == std::string_view(AudioManager::SoundKey));
// ToggleSound and ToggleHaptic write these keys themselves when no manager exists, so a key that
// drifts from its manager's stops the build instead of splitting one choice over two entries.
static_assert(SettingsMenu::HAPTIC_KEY == std::string_view(HapticManager::HapticKey));

namespace {

// The stored switches hold 1 for on; anything else (a hand-edited 2) reads as off, as the managers
// read it.
bool StoredOn(std::string_view key) {
    // A key that was never stored reads as 1, so both switches start on.
    return engine::Prefs::GetInt(std::string(key), 1) == 1;
}

} // namespace

// Connects a button's click to a member function of this sheet and keeps the link in `connection`.
// An empty handle leaves `connection` untouched and logs `field` as the missing name; a null
// `field` skips the warning.
void SettingsMenu::Bind(engine::Handle<engine::Button>& button, engine::SignalConnection& connection,
                        const char* field, void (SettingsMenu::*handler)()) {
    if (engine::Button* b = button.Get())
        connection = b->OnClick().Connect([this, handler] { (this->*handler)(); });
    else if (field)
        engine::Log::Warning("SettingsMenu \"" + GetTransform().Path() + "\": " + field +
                                 " is not set; that button does nothing",
                             this);
}

void SettingsMenu::Awake() {
    Bind(soundButton, soundClick, "soundButton", &SettingsMenu::ToggleSound);
    Bind(hapticButton, hapticClick, "hapticButton", &SettingsMenu::ToggleHaptic);
    Bind(restartButton, restartClick, "restartButton", &SettingsMenu::RestartLevel);
    closeClicks.clear();
    // Sized before the loop so that closeClicks[i] holds the link of closeButtons[i], including
    // slots whose button is missing.
    closeClicks.resize(closeButtons.size());
    for (size_t i = 0; i < closeButtons.size(); ++i)
        Bind(closeButtons[i], closeClicks[i], "a closeButtons entry", &SettingsMenu::CloseSettingsPanel);
    const struct {
        const char* name;
        const std::vector<engine::Handle<engine::GameObject>>& sprites;
    } lists[] = {{"soundSprites", soundSprites}, {"hapticSprites", hapticSprites}};
    // The size test comes first, so [0] and [1] are read only when the list has exactly two
    // entries; a list of one is reported without touching [1].
    for (const auto& list : lists)
        if (list.sprites.size() != 2 || !list.sprites[0] || !list.sprites[1])
            engine::Log::Error("SettingsMenu \"" + GetTransform().Path() + "\": " + list.name +
                                   " should hold 2 objects (the on icon, then the off icon), it holds " +
                                   std::to_string(list.sprites.size()) + "; the switch shows what it has",
                               this);
    if (!settingsRoot)
        engine::Log::Error("SettingsMenu \"" + GetTransform().Path() +
                               "\": settingsRoot is not set; the sheet opens empty",
                           this);
    // The sheet starts put away, whatever the layout was saved with.
    if (engine::GameObject* root = settingsRoot.Get()) root->SetActive(false);
    if (engine::Transform* dim = fader.Get()) dim->GetGameObject().SetActive(false);
}

void SettingsMenu::OnEnable() {
    SetStates();
    // Unlike the other buttons, which stay connected from Awake on, the admin button is connected
    // per enable; dropping the old link first keeps one press from counting twice.
    adminClick.Dispose();
    if (engine::Button* admin = adminPanelButton.Get())
        adminClick = admin->OnClick().Connect([this] { AdminPressed(); });
    else
        engine::Log::Warning("SettingsMenu \"" + GetTransform().Path() +
                                 "\": adminPanelButton is not set; the developer overlay cannot be opened",
                             this);
    // The callback reads the fields when it is called, so a dump shows the current states;
    // OnDisable withdraws it.
    published = engine::StateRegistry::Publish("Settings", [this](engine::StateWriter& w) {
        w.Bool("open", toggleSettingsPanel);
        w.Bool("sound", soundState);
        w.Bool("haptics", hapticState);
    });
}

// Leaves toggleSettingsPanel alone, so a sheet disabled while open still counts as open, and the
// next OpenSettingsPanel closes it.
void SettingsMenu::OnDisable() {
    adminClick.Dispose();
    published.Reset();
    // Whatever was moving lands where it was going, so the sheet comes back in a settled state.
    soundTween.Kill(true);
    hapticTween.Kill(true);
    slideTween.Kill(true);
}

// Presses 1 to 4 only raise the count; the 5th sets it back to 0 and shows the overlay, so opening
// it again takes five more. The count also restarts when adminPanel is missing.
void SettingsMenu::AdminPressed() {
    ++adminPanelClickCount;
    if (adminPanelClickCount < AdminPressesToOpen) return;
    adminPanelClickCount = 0;
    if (engine::GameObject* overlay = adminPanel.Get())
        overlay->SetActive(true);
    else
        engine::Log::Warning("SettingsMenu \"" + GetTransform().Path() +
                                 "\": adminPanel is not set; no developer overlay to open",
                             this);
}

// The fields are loaded before the icons are set, because both icon setters read them.
void SettingsMenu::SetStates() {
    soundState = StoredOn(SOUND_KEY);
    hapticState = StoredOn(HAPTIC_KEY);
    SetSoundSprites();
    SetHapticSprites();
}

// Shows exactly one of the pair: with `on` true, entry 0 is active and entry 1 is not. Short lists
// and empty handles are skipped, and entries past the second are not touched.
void SettingsMenu::ShowIcons(const std::vector<engine::Handle<engine::GameObject>>& sprites, bool on) {
    if (!sprites.empty())
        if (engine::GameObject* go = sprites[0].Get()) go->SetActive(on);
    if (sprites.size() > 1)
        if (engine::GameObject* go = sprites[1].Get()) go->SetActive(!on);
}

void SettingsMenu::SetSoundSprites() {
    ShowIcons(soundSprites, soundState);
}

void SettingsMenu::SetHapticSprites() {
    ShowIcons(hapticSprites, hapticState);
}

void SettingsMenu::SetSoundState() {
    soundState = !soundState;
    SetSoundSprites();
}

void SettingsMenu::SetHapticState() {
    hapticState = !hapticState;
    SetHapticSprites();
}

// Takes the parent of the first icon that still resolves, so one missing icon does not stop the
// pop. Null when no icon resolves or the icon has no parent.
engine::Transform* SettingsMenu::IconHolder(const std::vector<engine::Handle<engine::GameObject>>& sprites) {
    for (const auto& sprite : sprites)
        if (engine::GameObject* go = sprite.Get()) return go->GetTransform().Parent();
    return nullptr;
}

void SettingsMenu::PopIcon(engine::TweenHandle& tween,
                           const std::vector<engine::Handle<engine::GameObject>>& sprites) {
    engine::Transform* holder = IconHolder(sprites);
    if (!holder) return;
    // Tells the lists apart by address, so callers must pass the member itself; a copy of
    // soundSprites would be taken for the haptic list.
    const bool sound = &sprites == &soundSprites;
    tween = engine::Tween::PunchScale(*holder, glm::vec3(IconPunch), IconPunchDuration, IconPunchVibrato, 1.0f)
                .OnComplete([this, sound] {
                    // The holder is looked up again at the end, since it may be gone by then. The
                    // scale is set to exactly 1, so a holder must be laid out with a resting scale
                    // of 1.
                    if (engine::Transform* h = IconHolder(sound ? soundSprites : hapticSprites))
                        h->SetLocalScale(glm::vec3(1.0f));
                });
}

void SettingsMenu::ToggleSound() {
    // Finishes an earlier pop first, so quick presses do not punch a holder that is already
    // scaled.
    soundTween.Kill(true);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ToggleSound();
    } else {
        // Keep the player's choice anyway: the next level's sound manager reads it.
        engine::Log::Warning("SettingsMenu \"" + GetTransform().Path() +
                                 "\": no AudioManager in the scene; the sound switch is only stored",
                             this);
        // Must run before SetSoundState, since it stores the opposite of the state still shown:
        // with soundState true it writes 0, and the flip below then shows off. After the flip it
        // would write the old choice back.
        engine::Prefs::SetInt(std::string(SOUND_KEY), soundState ? 0 : 1);
    }
    SetSoundState();
    PopIcon(soundTween, soundSprites);
}

void SettingsMenu::ToggleHaptic() {
    hapticTween.Kill(true);
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->ToggleHaptic();
    } else {
        engine::Log::Warning("SettingsMenu \"" + GetTransform().Path() +
                                 "\": no HapticManager in the scene; the vibration switch is only stored",
                             this);
        // Same order as for sound: the opposite of the shown state is stored first, then
        // SetHapticState flips what is shown.
        engine::Prefs::SetInt(std::string(HAPTIC_KEY), hapticState ? 0 : 1);
    }
    SetHapticState();
    PopIcon(hapticTween, hapticSprites);
}

void SettingsMenu::OpenSettingsPanel() {
    if (toggleSettingsPanel) {
        CloseSettingsPanel();
        return;
    }
    // Set when the slide starts, not when it lands, so a press in mid-slide already turns the
    // sheet round.
    toggleSettingsPanel = true;
    if (engine::GameObject* root = settingsRoot.Get()) root->SetActive(true);
    // A close still sliding must not hide the content once it lands.
    slideTween.Kill();
    // The time is fixed whatever distance is left: the full way from 1500 to 0 takes 0.25, and so
    // does a reopening from halfway.
    slideTween = engine::Tween::LocalMoveY(GetTransform(), OpenY, SlideDuration);
    if (engine::Transform* dim = fader.Get()) dim->GetGameObject().SetActive(true);
}

// The dimming layer goes off at once, while the content stays visible until the slide has landed
// and its completion hides it. There is no check that the sheet is open.
void SettingsMenu::CloseSettingsPanel() {
    if (engine::Transform* dim = fader.Get()) dim->GetGameObject().SetActive(false);
    slideTween.Kill();
    slideTween = engine::Tween::LocalMoveY(GetTransform(), ClosedY, SlideDuration).OnComplete([this] {
        if (engine::GameObject* root = settingsRoot.Get()) root->SetActive(false);
    });
    toggleSettingsPanel = false;
}

// Only asks the SceneManager; the sheet is neither closed nor moved here.
void SettingsMenu::RestartLevel() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->RestartLevel();
    else
        engine::Log::Error("SettingsMenu \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to restart the level",
                           this);
}

} // namespace game
