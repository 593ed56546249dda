#pragma once
// The physics library's memory. Its broadphase makes and frees tree nodes whenever an object stops
// or starts moving, and its arrays grow and shrink with the pairs of a step: left to the heap, a
// pooled shot or a busy board would allocate every frame. Every block it asks for comes instead from
// free lists by size that keep what is given back; the heap is reached only to grow a list (or for
// rare large blocks), so a scene that has reached its peak allocates nothing more.
#include <cstdint>

namespace engine {

/// Heap allocations the physics library's memory has made since the process started: lists grown
/// and large blocks. Benchmarks and tests compare it across a stretch of steps.
[[nodiscard]] uint64_t PhysicsHeapAllocations();

} // namespace engine
