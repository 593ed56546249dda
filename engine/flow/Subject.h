#pragma once
// Subject<T>: a synchronous broadcast stream. Subject<> broadcasts the unit value (the game's events).
//
// Rules:
//   - Subscribers run at once, inside OnNext, in the order they subscribed.
//   - A subscriber added during a broadcast does not receive that broadcast; one removed during a
//     broadcast is not called after its removal. Broadcasts may nest: a subscriber may broadcast on
//     this or any subject, and the outer broadcast then goes on with its remaining subscribers.
//   - OnCompleted and OnError end the stream: each subscriber hears the end once and is dropped;
//     later subscribers hear it at once; later OnNext calls do nothing.
//   - Dispose drops every subscriber quietly (they hear no end); later calls do nothing.
// Broadcasting allocates nothing. Main thread only. Not movable: subscriptions point at it.
#include "engine/flow/Stream.h"
#include "engine/flow/SubjectCore.h"
#include "engine/flow/Unit.h"

namespace engine {

template <class T = Unit> class Subject {
public:
    Subject() : core(new detail::SubjectCore()) {}
    ~Subject() { core->Dispose(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Pushes one value to every current subscriber; returns after the last one.
    void OnNext(const T& value = T{}) { core->Next(&value); }
    /// Ends the stream with an error; subscribers hear only the error.
    void OnError(StreamError error) { core->Error(error); }
    void OnCompleted() { core->Completed(); }
    /// Drops every subscriber without telling them the stream ended.
    void Dispose() { core->Dispose(); }

    /// This subject as a stream, to combine with operators.
    [[nodiscard]] Stream<T> AsStream() { return Stream<T>(*this); }

    /// Subscribes callbacks (see Stream::Subscribe).
    template <class... F> [[nodiscard]] Subscription Subscribe(F&&... callbacks) {
        return AsStream().Subscribe(std::forward<F>(callbacks)...);
    }

    [[nodiscard]] size_t ObserverCount() const { return core->ReceiverCount(); }
    [[nodiscard]] bool HasObservers() const { return core->ReceiverCount() > 0; }
    /// Completed or failed.
    [[nodiscard]] bool IsStopped() const { return core->IsStopped(); }
    [[nodiscard]] bool IsDisposed() const { return core->IsDisposed(); }

    [[nodiscard]] detail::SubjectCore& Core() const { return *core.Get(); }

private:
    detail::CoreRef core;
};

template <class T> Stream<T>::Stream(Subject<T>& subject) {
    source.kind = detail::SourceKind::Subject;
    source.subject = detail::CoreRef(&subject.Core());
}

} // namespace engine
