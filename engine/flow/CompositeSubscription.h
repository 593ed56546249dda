#pragma once
// CompositeSubscription: a bag of subscriptions ended together (when disposed or destroyed).
// Once disposed, anything added is ended at once. Move-only.
#include "engine/flow/Subscription.h"

#include <vector>

namespace engine {

class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(CompositeSubscription&&) noexcept = default;
    CompositeSubscription& operator=(CompositeSubscription&& o) noexcept;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription subscription);
    /// Ends every subscription held and every one added from now on.
    void Dispose();
    /// Ends every subscription held; the composite stays usable.
    void Clear();

    [[nodiscard]] bool IsDisposed() const { return disposed; }
    /// Subscriptions held (ended ones included until the next Add sweeps them out).
    [[nodiscard]] size_t Count() const { return items.size(); }

private:
    std::vector<Subscription> items;
    bool disposed = false;
};

} // namespace engine
