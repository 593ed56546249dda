#pragma once
// FramePool: free lists of fixed-size blocks in size classes, for coroutine frames and stream
// subscriptions. Starting a routine or subscribing on a hot path then takes a block from a list
// instead of calling the heap; blocks are carved from chunks that live for the whole process.
#include <cstddef>
#include <cstdint>

namespace engine::detail {

class FramePool {
public:
    /// Largest block served from the pool, in bytes; bigger requests go to the heap.
    static constexpr size_t MaxPooledSize = 4096;

    /// A block of at least `size` bytes, aligned like operator new. Main thread only.
    [[nodiscard]] static void* Allocate(size_t size);
    /// Gives back a block; `size` must be the size it was allocated with.
    static void Free(void* block, size_t size) noexcept;

    /// Blocks handed out and not yet given back (tests check for leaks with it).
    [[nodiscard]] static int64_t BlocksInUse();
};

} // namespace engine::detail
