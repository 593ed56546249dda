/*
 * Start and a trigger touch by the "Player" tag both lead to Collect, which hands this object's
 * transform to the controller's front or back chain once.
 */
#include "game/minigames/StackPickup.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/minigames/StackController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StackPickup)

void StackPickup::Start() {
    if (collectOnStart) Collect();
}

void StackPickup::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag("Player")) Collect();
}

void StackPickup::Collect() {
    if (collected) return;
    StackController* run = controller.Get();
    if (!run) {
        engine::Log::Error("StackPickup \"" + GetTransform().Path() +
                               "\": controller is not set; give it the StackController this piece joins.",
                           this);
        // collected stays false here, so a later touch tries again and reports again.
        return;
    }
    // Set before the chain call, so a Collect reached from within that call returns at once.
    collected = true;
    if (back)
        run->CollectBackStack(GetTransform());
    else
        run->CollectFrontStack(GetTransform());
}

} // namespace game
