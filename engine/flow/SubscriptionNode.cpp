/*
 * Disposal, a lost bound owner and a vanished watch list all lead to End, which cuts the links
 * once; the memory goes back only when handle and Busy guards are gone too.
 */
#include "engine/flow/SubscriptionNode.h"

#include "engine/core/Component.h"
#include "engine/flow/FlowSystem.h"
#include "engine/flow/FramePool.h"

namespace engine::detail {

void SubscriptionNode::DropHandle() {
    held = false;
    MaybeFree();
}

void SubscriptionNode::End() {
    if (ended) return;
    // Its destructor may free the node, so callers must not touch members after End.
    Busy keep(*this);
    ended = true;
    boundWatch.Cut();
    Detach();
}

void SubscriptionNode::MaybeFree() {
    if (!ended || held || busy > 0) return;
    const uint32_t size = allocSize;
    this->~SubscriptionNode();
    FramePool::Free(this, size);
}

void SubscriptionNode::BindLifetime(Component& owner, bool untilDisable) {
    if (ended) return;
    boundOwner = Handle<Component>(owner);
    // Catches a disable undone between checks: bound at 3, found at 4, the subscription ends
    // although owner is enabled again.
    boundOwnerDisables = owner.DisableCount();
    boundUntilDisable = untilDisable;
    boundWatch.Cut();
    if (untilDisable) boundWatch = owner.GetWorld().Service<FlowSystem>().Watch(*this, owner, -1);
    LifetimeHolds();
}

bool SubscriptionNode::LifetimeHolds() {
    if (ended) return false;
    // Nothing was bound, unlike a bound owner whose handle no longer resolves.
    if (boundOwner.Id() == ObjectId{}) return true;
    Component* owner = boundOwner.Get();
    if (owner &&
        (!boundUntilDisable || (owner->IsActiveAndEnabled() && owner->DisableCount() == boundOwnerDisables)))
        return true;
    End();
    return false;
}

void SubscriptionNode::OwnerLost(int tag) {
    if (tag < 0)
        End();
    else
        StageOwnerLost(tag);
}

} // namespace engine::detail
