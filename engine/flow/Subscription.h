#pragma once
// Subscription: owns one running subscription to a stream. Destroying it or calling Dispose ends the
// subscription (a component that keeps its subscriptions as fields is never called after it is
// destroyed). Move-only; disposing twice, or after the stream ended by itself, does nothing.
#include "engine/flow/SubscriptionNode.h"

namespace engine {

class CompositeSubscription;

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(detail::SubscriptionNode* node) : node(node) {}
    Subscription(Subscription&& o) noexcept : node(o.node) { o.node = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            node = o.node;
            o.node = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    /// Ends the subscription: no callback of it runs afterwards. Safe inside its own callback.
    void Dispose() {
        if (!node) return;
        detail::SubscriptionNode* n = node;
        node = nullptr;
        n->Dispose();
        n->DropHandle();
    }
    /// Still delivering: neither disposed nor ended by its stream (completed, taken, owner lost).
    [[nodiscard]] bool IsActive() const { return node && node->IsActive(); }

    /// Lets the subscription run on by itself until its stream ends it (a timer that fires once).
    /// Whatever its callbacks touch must outlive it.
    void Release() {
        if (!node) return;
        detail::SubscriptionNode* n = node;
        node = nullptr;
        n->DropHandle();
    }
    /// Hands the subscription to owner's lifetime: it ends when owner is destroyed (noticed at its next
    /// value at the latest: it never calls into a destroyed owner). This object lets go.
    void AddTo(Component& owner) {
        if (node) node->BindLifetime(owner, false);
        Release();
    }
    /// As AddTo, but also ends when owner is disabled or its object deactivated (noticed before its
    /// next value and at the next frame's Update hooks).
    void AddToUntilDisable(Component& owner) {
        if (node) node->BindLifetime(owner, true);
        Release();
    }
    /// Hands the subscription to a composite, which ends it with the others.
    void AddTo(CompositeSubscription& composite);

private:
    detail::SubscriptionNode* node = nullptr;
};

} // namespace engine
