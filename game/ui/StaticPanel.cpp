/*
 * Connects the settings button to the settings sheet and takes the button and the money display
 * off screen during a minigame. The click is connected once in Awake, while the minigame events
 * are subscribed on each enable and last until disable.
 */
#include "game/ui/StaticPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"
#include "game/ui/SettingsMenu.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StaticPanel)

void StaticPanel::Awake() {
    engine::GameObject* go = settingsButton.Get();
    // The handle names the whole object, because RootsActivate switches it on and off; the Button
    // to press is looked up on it.
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("StaticPanel \"" + GetTransform().Path() +
                                 "\": settingsButton has no Button to press; the settings cannot be opened",
                             this);
        return;
    }
    if (!settingsMenu)
        engine::Log::Warning("StaticPanel \"" + GetTransform().Path() +
                                 "\": settingsMenu is not set; the settings button opens nothing",
                             this);
    settingsClick = button->OnClick().Connect([this] {
        // The sheet is resolved at each press, so one that is gone by then makes the press do
        // nothing.
        if (SettingsMenu* menu = settingsMenu.Get()) menu->OpenSettingsPanel();
    });
}

void StaticPanel::OnEnable() {
    EventManager* bus = EventManager::Instance();
    // Without an event manager both objects simply stay visible during minigames.
    if (!bus) return;
    using L = EventManager::Lifetime;
    bus->SubscribeEvent(
        GameEvent::MinigameEnter, *this, [this] { RootsActivate(false); }, L::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::MinigameExit, *this, [this] { RootsActivate(true); }, L::UntilDisable);
}

void StaticPanel::RootsActivate(bool state) {
    if (engine::GameObject* go = settingsButton.Get()) go->SetActive(state);
    if (engine::GameObject* go = currencyPopupRoot.Get()) go->SetActive(state);
}

} // namespace game
