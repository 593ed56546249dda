#pragma once
// Counts the heap allocations of a test program, so that a test can pin that a pooled path (showing
// a shown effect again, re-enabling a collider, rewriting deleted preferences) allocates nothing.
// It replaces the global operator new: include it in exactly one source file of a test program.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace engine::test {

inline std::atomic<uint64_t> heapAllocations{0};

/// Allocations made through operator new since the program started.
[[nodiscard]] inline uint64_t HeapAllocations() {
    return heapAllocations.load(std::memory_order_relaxed);
}

/// What `fn` allocates through operator new.
template <class Fn> [[nodiscard]] uint64_t AllocationsIn(Fn&& fn) {
    const uint64_t start = HeapAllocations();
    fn();
    return HeapAllocations() - start;
}

} // namespace engine::test

void* operator new(std::size_t size) {
    engine::test::heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    engine::test::heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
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
