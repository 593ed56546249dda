/*
 * Moves root along a chain of tweens, one per path point, once a bullet enters the trigger.
 * StartMoving opens the chain, MoveToPoint tweens to the point at moveIndex, and each completion
 * runs Arrived, which advances the index and then continues, stops, or shrinks root and
 * deactivates the object. Disabling kills the move, turn and roll tweens.
 */
#include "game/enemies/ObjectMovement.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/runner/Bullet.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(ObjectMovement)

void ObjectMovement::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<Bullet>()) StartMoving();
}

void ObjectMovement::OnDisable() {
    moveTween.Kill();
    turnTween.Kill();
    rollTween.Kill();
}

void ObjectMovement::StartMoving() {
    // isMoving is not cleared again in this class, so the path is run once. The empty check also
    // keeps MoveToPoint from indexing into an empty list.
    if (isMoving || pathPoints.empty()) return;
    engine::Transform* body = root.Get();
    if (!body) {
        engine::Log::Error("ObjectMovement \"" + GetTransform().Path() +
                               "\": root is not set; give it the child that moves along the path.",
                           this);
        return;
    }
    // Set only after root is found, so with root missing a later hit tries again and reports
    // again.
    isMoving = true;
    MoveToPoint();
    if (canRool)
        rollTween = engine::Tween::LocalRotate(*body, glm::vec3(RollDegreesPerSecond, 0.0f, 0.0f), 1.0f,
                                               engine::RotateMode::Numeric)
                        .SetRelative()
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Incremental);
}

// Needs moveIndex to be below the number of points; StartMoving and Arrived check that before they
// call.
void ObjectMovement::MoveToPoint() {
    engine::Transform* body = root.Get();
    engine::Transform* point = pathPoints[static_cast<size_t>(moveIndex)].Get();
    if (!body) return;
    if (!point) {
        engine::Log::Error("ObjectMovement \"" + GetTransform().Path() + "\": path point " +
                               std::to_string(moveIndex) + " is missing; the object stops there.",
                           this);
        rollTween.Kill();
        return;
    }
    if (canRotate) {
        // A leg shorter than the turn can leave the previous turn running: at 10 units per second
        // for 0.2 s, that is a leg under 2 units.
        turnTween.Kill();
        turnTween = engine::Tween::LookAt(*body, point->Position(), TurnDuration);
    }
    const glm::vec3 local = point->LocalPosition();
    moveTween = engine::Tween::LocalMove(*body, glm::vec3(local.x, 0.0f, local.z), MoveSpeed)
                    .SetSpeedBased()
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { Arrived(); });
}

void ObjectMovement::Arrived() {
    // With three points the index goes 0, 1, 2; the third arrival makes it 3, which ends the path.
    ++moveIndex;
    if (moveIndex < static_cast<int>(pathPoints.size())) {
        MoveToPoint();
        return;
    }
    if (!canDisable) return;
    engine::Transform* body = root.Get();
    if (!body) return;
    moveTween = engine::Tween::Scale(*body, VanishScale, VanishDuration).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
}

} // namespace game
