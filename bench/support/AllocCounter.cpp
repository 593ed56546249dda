#include "bench/support/AllocCounter.h"
#include "engine/physics/Physics.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> newAllocations{0};
} // namespace

uint64_t bench::NewAllocationCount() {
    return newAllocations.load(std::memory_order_relaxed);
}
uint64_t bench::BulletAllocationCount() {
    // The engine's physics memory serves every block Bullet asks for (installed before main), so what
    // reaches the heap on Bullet's behalf is what it counts.
    return engine::PhysicsHeapAllocations();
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
