#pragma once
// SubscriptionNode: the untyped part of one subscription (one Subscribe call). It lives in a block of
// the FramePool and frees itself once it has ended and nobody holds it: neither a Subscription
// object nor a call still running inside it.
#include "engine/core/Handle.h"
#include "engine/flow/StreamLinks.h"

#include <cstdint>

namespace engine {
class Component;
}

namespace engine::detail {

class SubscriptionNode : public Watcher {
public:
    SubscriptionNode(const SubscriptionNode&) = delete;
    SubscriptionNode& operator=(const SubscriptionNode&) = delete;

    /// Ends the subscription quietly: no callback runs after this returns. Idempotent.
    void Dispose() { End(); }
    /// The Subscription object lets go; the node lives on until it ends.
    void DropHandle();
    [[nodiscard]] bool IsActive() const { return !ended; }

    /// Ties the subscription to owner: it ends quietly when owner is destroyed, or (untilDisable)
    /// as soon as owner is no longer active and enabled.
    void BindLifetime(Component& owner, bool untilDisable);

    void OwnerLost(int tag) override;
    void WatchGone() override { End(); }

protected:
    explicit SubscriptionNode(uint32_t allocSize) : allocSize(allocSize) {}
    virtual ~SubscriptionNode() = default;

    /// Cuts every link of the typed part: source, triggers, watches, ticker.
    virtual void Detach() = 0;
    /// A stage's watched component was lost.
    virtual void StageOwnerLost(int /*stage*/) {}

    /// Ends now; frees the node when nothing holds it any more.
    void End();
    /// False (and the subscription ended) once the bound owner is lost.
    bool LifetimeHolds();

    /// Keeps the node alive across a call into user code that may dispose it.
    class Busy {
    public:
        explicit Busy(SubscriptionNode& n) : node(n) { ++node.busy; }
        ~Busy() {
            if (--node.busy == 0) node.MaybeFree();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        SubscriptionNode& node;
    };

    bool ended = false;

private:
    void MaybeFree();

    uint32_t allocSize;
    int busy = 0;
    bool held = true;
    bool boundUntilDisable = false;
    Handle<Component> boundOwner;
    uint32_t boundOwnerDisables = 0;
    Link boundWatch;
};

} // namespace engine::detail
