/*
 * Swings two door wings open when a collider tagged "Player" enters the trigger. Each wing is
 * handled on its own, so an unset one does not stop the other.
 */
#include "game/track/OpenTheGate.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OpenTheGate)

void OpenTheGate::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (engine::Transform* wing = left.Get()) {
        // A further "Player" collider restarts the turn from the wing's current angle, keeping one
        // tween per wing.
        leftTween.Kill();
        leftTween = engine::Tween::LocalRotate(*wing, glm::vec3(0.0f, 90.0f, 0.0f), OpenDuration);
    }
    if (engine::Transform* wing = right.Get()) {
        rightTween.Kill();
        rightTween = engine::Tween::LocalRotate(*wing, glm::vec3(0.0f, 270.0f, 0.0f), OpenDuration);
    }
}

} // namespace game
