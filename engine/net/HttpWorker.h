#pragma once
// HttpWorker: sends HTTP POSTs on a thread of its own, one at a time in the order asked, and hands
// each result back on the main thread through the world's main-thread queue, in the Update hooks of
// a later frame. TLS peers and host names are verified; only http and https are spoken; every
// request has a time limit. Reached as world.Service<HttpWorker>().
//
// Cancelling (or destroying the worker, which the world does when it goes) means the callback never
// runs; a request already on the wire is aborted at curl's next progress check.
#include "engine/core/World.h"
#include "engine/net/HttpRequest.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class MainThreadQueue;

class HttpWorker final : public WorldService {
public:
    /// Runs on the main thread with the result, unless the request was cancelled first.
    using Done = std::function<void(const HttpResult&)>;

    /// Keeps a request's cancel switch; main thread only. Cancelling twice does nothing.
    class Ticket {
    public:
        Ticket() = default;
        void Cancel() {
            if (cancelled) cancelled->store(true);
        }
        [[nodiscard]] bool Valid() const { return cancelled != nullptr; }

    private:
        friend class HttpWorker;
        explicit Ticket(std::shared_ptr<std::atomic<bool>> flag) : cancelled(std::move(flag)) {}
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    explicit HttpWorker(World& world);
    ~HttpWorker() override;

    /// Queues the request. Thread: main.
    Ticket Send(HttpRequest request, Done done);
    /// Requests queued or on the wire.
    [[nodiscard]] size_t Pending() const;

private:
    struct Job {
        HttpRequest request;
        Done done;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    void Run();
    HttpResult Perform(const Job& job);

    std::shared_ptr<MainThreadQueue> mainThread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    size_t busy = 0;
    std::atomic<bool> stopping{false};
    // The worker thread's handles, reused so connections are kept. `multi` is read by the destructor
    // (to wake a waiting request) under the mutex, and set before the first job is taken.
    void* curl = nullptr;
    void* multi = nullptr;
    std::thread thread;
};

} // namespace engine
