#pragma once
// MainThreadQueue: work posted from any thread, run on the main thread at a fixed point of the frame
// (the start of the Update hooks, before streams and routines). Posting takes a lock and may allocate;
// running reuses its buffers.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    /// Queues work to run on the main thread. Thread-safe. Work posted after the queue's world has
    /// gone never runs.
    void Post(std::function<void()> work);
    /// Runs, in posting order, what was posted before this call; work posted while it runs waits for
    /// the next call. Main thread only; a call from inside running work does nothing. Returns how many
    /// ran.
    size_t RunPending();
    /// Work waiting to run. Thread-safe.
    [[nodiscard]] size_t PendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
    bool draining = false; // main thread only
};

} // namespace engine
