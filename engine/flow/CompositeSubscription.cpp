#include "engine/flow/CompositeSubscription.h"

namespace engine {

void Subscription::AddTo(CompositeSubscription& composite) {
    composite.Add(std::move(*this));
}

CompositeSubscription& CompositeSubscription::operator=(CompositeSubscription&& o) noexcept {
    if (this != &o) {
        Dispose();
        items = std::move(o.items);
        disposed = o.disposed;
        o.items.clear();
    }
    return *this;
}

void CompositeSubscription::Add(Subscription subscription) {
    if (disposed) {
        subscription.Dispose();
        return;
    }
    // Short-lived subscriptions would otherwise pile up in a long-lived composite.
    if (items.size() >= 16 && items.size() == items.capacity())
        std::erase_if(items, [](const Subscription& s) { return !s.IsActive(); });
    items.push_back(std::move(subscription));
}

void CompositeSubscription::Dispose() {
    disposed = true;
    Clear();
}

void CompositeSubscription::Clear() {
    // A callback ended here may add to this composite; end a detached list.
    std::vector<Subscription> ending;
    ending.swap(items);
    for (Subscription& s : ending)
        s.Dispose();
}

} // namespace engine
