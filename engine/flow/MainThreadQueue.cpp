#include "engine/flow/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

size_t MainThreadQueue::RunPending() {
    // Work that runs the queue itself finds it running: what it posted waits for the next call.
    if (draining) return 0;
    {
        std::lock_guard lock(mutex);
        if (pending.empty()) return 0;
        running.swap(pending);
    }
    // Run outside the lock: work may post more work.
    const size_t count = running.size();
    draining = true;
    for (auto& work : running)
        work();
    running.clear();
    draining = false;
    return count;
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex);
    return pending.size();
}

} // namespace engine
