#include "game/ui/MainMenuPanel.h"

#include "engine/content/Content.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainMenuPanel)

void MainMenuPanel::OnEnable() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::GameStart, *this,
            [this] {
                if (engine::GameObject* go = panel.Get()) go->SetActive(false);
            },
            EventManager::Lifetime::UntilDisable);
}

} // namespace game
