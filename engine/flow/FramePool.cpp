/*
 * Keeps one free list per power-of-two block size, plus a count of blocks in use. Allocate pops
 * the head of the matching list, refilling it from a new chunk when empty, and Free pushes the
 * block back. Requests above MaxPooledSize bypass the lists but are still counted.
 */
#include "engine/flow/FramePool.h"

#include <array>
#include <cassert>
#include <new>
#include <thread>

namespace engine::detail {

namespace {

constexpr size_t ClassCount = 7; // 64, 128, ... 4096
constexpr size_t ChunkBytes = 64 * 1024;

// The link sits in the free block's own first bytes, so the pool needs no header per block.
struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::array<FreeBlock*, ClassCount> heads{};
    int64_t inUse = 0;
#ifndef NDEBUG
    std::thread::id owner = std::this_thread::get_id();
#endif
};

// Never destroyed: blocks may be given back during static destruction, after a function-local
// static would be gone. The chunks stay reachable from the lists, so leak checkers stay quiet.
Pools& P() {
    static Pools* pools = new Pools();
    return *pools;
}

// Rounds up: 100 bytes gives 128, class 1, and 4096 gives class 6, the last list. Callers rule out
// larger sizes first.
size_t ClassOf(size_t size) {
    size_t cls = 0;
    size_t bytes = 64;
    while (bytes < size) {
        bytes <<= 1;
        ++cls;
    }
    return cls;
}

void Refill(Pools& p, size_t cls) {
    const size_t block = size_t{64} << cls;
    const size_t count = ChunkBytes / block;
    auto* chunk = static_cast<std::byte*>(::operator new(ChunkBytes));
    // Going backwards leaves the lowest address at the head.
    for (size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = p.heads[cls];
        p.heads[cls] = b;
    }
}

} // namespace

void* FramePool::Allocate(size_t size) {
    Pools& p = P();
    assert(p.owner == std::this_thread::get_id() &&
           "streams and routines belong to the main thread; post work to it with MainThreadQueue");
    ++p.inUse;
    if (size > MaxPooledSize) return ::operator new(size);
    const size_t cls = ClassOf(size);
    if (!p.heads[cls]) Refill(p, cls);
    FreeBlock* b = p.heads[cls];
    p.heads[cls] = b->next;
    return b;
}

void FramePool::Free(void* block, size_t size) noexcept {
    if (!block) return;
    Pools& p = P();
    --p.inUse;
    if (size > MaxPooledSize) {
        ::operator delete(block);
        return;
    }
    // The size alone picks the list, so it must match the allocation.
    const size_t cls = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = p.heads[cls];
    p.heads[cls] = b;
}

int64_t FramePool::BlocksInUse() {
    return P().inUse;
}

} // namespace engine::detail
