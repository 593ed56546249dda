/*
 * Waits for GameStart on the event bus and then sets the Animator's "Run" trigger; without a bus
 * or an animator it does nothing and reports nothing.
 */
#include "game/runner/CharacterAnimationHandler.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterAnimationHandler)

void CharacterAnimationHandler::Start() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { PlayRun(); });
}

void CharacterAnimationHandler::PlayRun() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Run");
}

} // namespace game
