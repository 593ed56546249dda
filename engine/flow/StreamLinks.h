#pragma once
// The plumbing between stream sources and the subscriptions they feed. Everything here runs on the
// main thread; nothing owns anything through these pointers: a side that goes away tells the other.
#include "engine/flow/StreamError.h"

#include <cstdint>

namespace engine::detail {

/// Where a subscription is attached: a subject's receiver list, a frame list, the timer list.
class Source {
public:
    /// Detaches the entry of `token`; a stale token does nothing.
    virtual void Remove(uint64_t token) = 0;

protected:
    ~Source() = default;
};

/// One attachment to a Source. Cut detaches it (at most once).
struct Link {
    Source* source = nullptr;
    uint64_t token = 0;

    void Cut() {
        if (!source) return;
        Source* s = source;
        source = nullptr;
        s->Remove(token);
    }
    [[nodiscard]] bool Attached() const { return source != nullptr; }
};

/// Takes what a source pushes. `value` points at the source's element type.
class Receiver {
public:
    virtual void OnNext(const void* value) = 0;
    virtual void OnError(const StreamError& error) = 0;
    virtual void OnCompleted() = 0;
    /// OnNext then OnCompleted, as one call (the receiver may be gone after OnNext alone).
    virtual void OnLast(const void* value) = 0;
    /// The source was disposed or destroyed: detach quietly, nothing more will come.
    virtual void OnSourceGone() = 0;

protected:
    ~Receiver() = default;
};

/// Advanced once per frame, after the frame's streams have ticked (delays).
class Ticker {
public:
    virtual void Tick() = 0;
    /// The frame lists are going away (the world ends): end quietly.
    virtual void TickerGone() = 0;

protected:
    ~Ticker() = default;
};

/// Told when the component it watches is no longer active and enabled, or is gone.
class Watcher {
public:
    virtual void OwnerLost(int tag) = 0;
    /// The watch list is going away (the world ends): end quietly.
    virtual void WatchGone() = 0;

protected:
    ~Watcher() = default;
};

} // namespace engine::detail
