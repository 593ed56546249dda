#include "game/runner/Player.h"

#include "engine/content/Content.h"
#include "game/core/EventManager.h"
#include "game/runner/PlayerMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player)

void Player::OnEnable() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::GameStart, *this, [this] { IsGameStarted = true; },
            EventManager::Lifetime::UntilDisable);
}

} // namespace game
