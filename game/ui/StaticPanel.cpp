#include "game/ui/StaticPanel.h"

#include "engine/content/Content.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StaticPanel)

void StaticPanel::OnEnable() {
    EventManager* bus = EventManager::Instance();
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
