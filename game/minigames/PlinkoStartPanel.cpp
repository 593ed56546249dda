/*
 * Switches the start prompt on and off from two game events. Both subscriptions last until the
 * component is disabled, so OnEnable makes them anew; without an event manager the prompt keeps
 * its current state.
 */
#include "game/minigames/PlinkoStartPanel.h"

#include "engine/content/Content.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoStartPanel)

void PlinkoStartPanel::OnEnable() {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(
        GameEvent::MinigameEnter, *this, [this] { PanelActivate(true); },
        EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::PlinkoStarted, *this, [this] { PanelActivate(false); },
        EventManager::Lifetime::UntilDisable);
}

void PlinkoStartPanel::PanelActivate(bool activate) {
    if (engine::GameObject* prompt = root.Get()) prompt->SetActive(activate);
}

} // namespace game
