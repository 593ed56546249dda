#include "bench/support/AllocCounter.h"
#include "engine/physics/Physics.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> newAllocations{0};
std::atomic<uint64_t> bulletAllocations{0};

// Bullet's own aligned layer pads, aligns and zeroes the block itself: these only hand out and take
// back raw memory, and count it. While the engine's physics memory holds Bullet's aligned hooks,
// Bullet's layer (and so this) is not called, and the engine counts its own heap allocations.
void* CountedBulletAlloc(size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void BulletFree(void* block) {
    std::free(block);
}

// Installed while the program starts, before any Bullet object is made, and never taken away: a block
// from either allocator is freed alike, so objects made or destroyed on either side of it are safe.
struct InstallBulletCounter {
    InstallBulletCounter() { btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree); }
} installBulletCounter;
} // namespace

uint64_t bench::NewAllocationCount() {
    return newAllocations.load(std::memory_order_relaxed);
}
uint64_t bench::BulletAllocationCount() {
    return bulletAllocations.load(std::memory_order_relaxed) + engine::PhysicsHeapAllocations();
}

void* operator new(std::size_t size) {
    newAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    newAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
