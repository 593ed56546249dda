/*
 * Holds the receivers and end state of one stream. Pushes walk the list, while an error,
 * completion or disposal records the end and empties it. Attach reads that state first, so a late
 * receiver is answered instead of stored.
 */
#include "engine/flow/SubjectCore.h"

#include <cassert>

namespace engine::detail {

SubjectCore::~SubjectCore() {
    assert(!receivers.Walking() && "a subject's core outlived its broadcast walk");
}

Link SubjectCore::Attach(Receiver& r) {
    // Tested first, so a core that completed and was then disposed reports the source gone, not
    // completion.
    if (disposed) {
        r.OnSourceGone();
        return {};
    }
    if (error) {
        // The handler may destroy the Subject and this core's error with it; the copy survives
        // that.
        const StreamError copy = *error;
        r.OnError(copy);
        return {};
    }
    if (completed) {
        r.OnCompleted();
        return {};
    }
    return Link{this, receivers.Add(&r)};
}

void SubjectCore::Next(const void* value) {
    if (disposed || IsStopped()) return;
    CoreRef keep(this);
    receivers.Walk([&](size_t i) { receivers.At(i).value->OnNext(value); });
}

void SubjectCore::Error(const StreamError& e) {
    if (disposed || IsStopped()) return;
    // Set before the walk, so a push from inside a handler finds the stream stopped.
    error = e;
    DetachAll(false);
}

void SubjectCore::Completed() {
    if (disposed || IsStopped()) return;
    completed = true;
    DetachAll(false);
}

void SubjectCore::Dispose() {
    if (disposed) return;
    disposed = true;
    DetachAll(true);
}

void SubjectCore::DetachAll(bool quietly) {
    CoreRef keep(this);
    // Each receiver leaves before it hears the end, so the ends it triggers find nothing to remove.
    receivers.Walk([&](size_t i) {
        auto& item = receivers.At(i);
        Receiver* r = item.value;
        receivers.Remove(receivers.TokenAt(i));
        if (quietly)
            r->OnSourceGone();
        else if (error)
            r->OnError(*error);
        else
            r->OnCompleted();
    });
}

} // namespace engine::detail
