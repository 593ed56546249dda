#pragma once
// SettingsMenu: the settings sheet that slides down from the top when the settings button is pressed.
// Two switches, sound and vibration, each shown by an on or an off icon; a restart button; and an
// admin button that opens the developer overlay after enough presses (counted for as long as the
// sheet lives, so closing the sheet does not lose the count).
//
// The switches show the stored choices ("Sound", "Haptic", both on by default) each time the sheet is
// enabled; a press flips the choice through the sound or haptic manager, which applies and stores it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/core/StateRegistry.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace game {

class SettingsMenu final : public engine::Component {
public:
    /// The preference keys the sound and haptic managers store the switches under.
    static constexpr std::string_view SOUND_KEY = "Sound";
    static constexpr std::string_view HAPTIC_KEY = "Haptic";

    /// Presses of the admin button in a row that open the developer overlay.
    static constexpr int32_t AdminPressesToOpen = 5;
    /// The sheet's local y when open and when put away above the screen.
    static constexpr float OpenY = 0.0f;
    static constexpr float ClosedY = 1500.0f;
    static constexpr float SlideDuration = 0.25f;
    /// The pop of a switch's icon when it is pressed.
    static constexpr float IconPunch = 0.25f;
    static constexpr float IconPunchDuration = 0.25f;
    static constexpr int IconPunchVibrato = 10;

    /// The sheet's content, hidden while closed.
    engine::Handle<engine::GameObject> settingsRoot;
    /// [0] the sound-on icon, [1] the sound-off icon, both under one icon holder.
    std::vector<engine::Handle<engine::GameObject>> soundSprites;
    /// [0] vibration on, [1] vibration off, under one holder.
    std::vector<engine::Handle<engine::GameObject>> hapticSprites;
    engine::Handle<engine::Button> adminPanelButton;
    /// The developer overlay, activated by the admin button.
    engine::Handle<engine::GameObject> adminPanel;
    /// The dimming layer behind the open sheet.
    engine::Handle<engine::Transform> fader;
    /// The buttons of the sheet (their clicks are bound here).
    engine::Handle<engine::Button> soundButton;
    engine::Handle<engine::Button> hapticButton;
    engine::Handle<engine::Button> restartButton;
    /// Optional: buttons that close the sheet (a cross, a tap on the fader).
    std::vector<engine::Handle<engine::Button>> closeButtons;

    BOOST_DESCRIBE_CLASS(SettingsMenu, (engine::Component),
                         (settingsRoot, soundSprites, hapticSprites, adminPanelButton, adminPanel, fader,
                          soundButton, hapticButton, restartButton, closeButtons),
                         (), ())

    /// The shown states of the switches.
    bool soundState = true;
    bool hapticState = true;
    /// The sheet is open.
    bool toggleSettingsPanel = false;
    /// Presses of the admin button so far.
    int32_t adminPanelClickCount = 0;

    /// The settings button: opens the sheet, or closes it when open.
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    /// Flip the switch through its manager, show it and pop its icon.
    void ToggleSound();
    void ToggleHaptic();
    /// Plays the same level again.
    void RestartLevel();

    /// Reads both stored switches and shows them.
    void SetStates();
    void SetSoundSprites();
    void SetHapticSprites();
    /// Flip the shown state and its icons only; the managers and the store are left alone.
    void SetSoundState();
    void SetHapticState();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdminPressed();
    void ShowIcons(const std::vector<engine::Handle<engine::GameObject>>& sprites, bool on);
    [[nodiscard]] engine::Transform* IconHolder(const std::vector<engine::Handle<engine::GameObject>>& sprites);
    void PopIcon(engine::TweenHandle& tween, const std::vector<engine::Handle<engine::GameObject>>& sprites);
    void Bind(engine::Handle<engine::Button>& button, engine::SignalConnection& connection, const char* field,
              void (SettingsMenu::*handler)());

    engine::TweenHandle soundTween;
    engine::TweenHandle hapticTween;
    engine::TweenHandle slideTween;
    engine::SignalConnection soundClick;
    engine::SignalConnection hapticClick;
    engine::SignalConnection restartClick;
    std::vector<engine::SignalConnection> closeClicks;
    engine::SignalConnection adminClick;
    engine::StatePublication published;
};

} // namespace game
