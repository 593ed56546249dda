#pragma once
// NetworkOperation<T>: a request whose results reach its subscribers as a stream: values through
// RaiseOnNext, then at most one end (completion or error). Main thread only, like every stream; a
// request that works on another thread hands its results back through the main-thread queue.
#include "engine/flow/StreamError.h"
#include "engine/flow/Subject.h"
#include "engine/flow/Subscription.h"

#include <string>
#include <utility>

namespace engine {

template <class T> class NetworkOperation {
public:
    NetworkOperation() = default;
    virtual ~NetworkOperation() = default;
    NetworkOperation(const NetworkOperation&) = delete;
    NetworkOperation& operator=(const NetworkOperation&) = delete;

    /// Starts the request.
    virtual void Process() = 0;

    /// The observer hears the results, then the error or the completion (Stream::Subscribe's forms:
    /// onNext, onNext + onError or onCompleted, onNext + onError + onCompleted).
    template <class... F> [[nodiscard]] Subscription Subscribe(F&&... observer) {
        return requestSubject.Subscribe(std::forward<F>(observer)...);
    }

    /// Publishes one result.
    void RaiseOnNext(const T& data) { requestSubject.OnNext(data); }
    /// Publishes one result, then completes the stream.
    void RaiseOnSuccess(const T& data) {
        requestSubject.OnNext(data);
        requestSubject.OnCompleted();
    }
    /// Publishes the error and closes the stream: subscribers hear only the error, nothing after it.
    void RaiseOnFail(StreamError error) { requestSubject.OnError(std::move(error)); }
    /// Drops every subscriber without an end; later results go nowhere.
    void Dispose() {
        if (!requestSubject.IsDisposed()) requestSubject.Dispose();
    }

    /// Completed, failed or disposed.
    [[nodiscard]] bool IsClosed() const { return requestSubject.IsStopped() || requestSubject.IsDisposed(); }

protected:
    Subject<T> requestSubject;
};

} // namespace engine
