/*
 * Stops bullets by deactivating them and goes down when an object tagged "Collector" enters. Sink
 * sets the flag and starts the move, and the move's end calls Sunk, which turns the holder off.
 */
#include "game/track/CollectItemParent.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/runner/Bullet.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CollectItemParent)

void CollectItemParent::OnEnable() {
    sinking = false;
}

void CollectItemParent::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Bullet>()) {
        other.GetGameObject().SetActive(false);
        return;
    }
    if (other.GetGameObject().CompareTag("Collector")) Sink();
}

void CollectItemParent::Sink() {
    // The collector's volume may enter again while the holder goes down: it sinks once, not twice.
    if (sinking) return;
    sinking = true;
    // The target is an offset in the parent's space: a holder at y = 2 ends at y = -8.
    sinkTween = engine::Tween::LocalMove(GetTransform(), glm::vec3(0.0f, -SinkDepth, 0.0f), SinkSeconds)
                    .SetRelative()
                    .OnComplete([this] { Sunk(); });
}

void CollectItemParent::Sunk() {
    if (engine::Collider* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    GetGameObject().SetActive(false);
}

} // namespace game
