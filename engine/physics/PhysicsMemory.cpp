#include "engine/physics/PhysicsMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Every block carries a header just before what the library sees: its size class, or for a large
// block the start of its own allocation.
constexpr size_t Alignment = 16;
constexpr size_t Header = 16;
constexpr uint32_t Magic = 0x7068794du;
constexpr size_t StepClasses = 16;       // 16, 32, ... 256 bytes
constexpr size_t StepSize = 16;
constexpr size_t DoublingClasses = 4;    // 512, 1024, 2048, 4096
constexpr size_t ClassCount = StepClasses + DoublingClasses;
constexpr size_t LargeClass = ClassCount;
constexpr size_t ChunkBytes = 64 * 1024;

struct BlockHeader {
    uint32_t magic;
    uint32_t sizeClass;
    void* allocation; // a large block's own start
};
static_assert(sizeof(BlockHeader) <= Header);

struct FreeBlock {
    FreeBlock* next;
};

size_t ClassBytes(size_t sizeClass) {
    return sizeClass < StepClasses ? (sizeClass + 1) * StepSize : size_t{512} << (sizeClass - StepClasses);
}

size_t ClassOf(size_t bytes) {
    if (bytes <= StepClasses * StepSize) return bytes == 0 ? 0 : (bytes - 1) / StepSize;
    for (size_t c = StepClasses; c < ClassCount; ++c)
        if (bytes <= ClassBytes(c)) return c;
    return LargeClass;
}

struct Pools {
    std::mutex lock; // the library runs on one thread; the lock only keeps two worlds on two threads safe
    std::array<FreeBlock*, ClassCount> free{};
    std::atomic<uint64_t> heapAllocations{0};

    // Carves a new chunk into blocks of this class (headers included).
    bool Grow(size_t sizeClass) {
        const size_t stride = Header + ClassBytes(sizeClass);
        const size_t count = std::max<size_t>(8, ChunkBytes / stride);
        auto* chunk = static_cast<std::byte*>(std::aligned_alloc(Alignment, stride * count));
        if (!chunk) return false;
        heapAllocations.fetch_add(1, std::memory_order_relaxed);
        // Chunks are never given back: a scene's peak stays ready for the next one.
        for (size_t i = count; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * stride + Header);
            block->next = free[sizeClass];
            free[sizeClass] = block;
        }
        return true;
    }
};

Pools& ThePools() {
    static Pools* pools = new Pools(); // outlives every static that might still free a block
    return *pools;
}

void* Allocate(size_t size, int alignment) {
    Pools& pools = ThePools();
    const size_t sizeClass = static_cast<size_t>(alignment) <= Alignment ? ClassOf(size) : LargeClass;
    if (sizeClass == LargeClass) {
        const size_t align = std::max(Alignment, static_cast<size_t>(alignment));
        const size_t total = (Header + size + align - 1 + align - 1) / align * align;
        auto* raw = static_cast<std::byte*>(std::aligned_alloc(align, total));
        if (!raw) return nullptr;
        pools.heapAllocations.fetch_add(1, std::memory_order_relaxed);
        std::byte* user = raw + ((Header + align - 1) / align) * align;
        auto* header = reinterpret_cast<BlockHeader*>(user - Header);
        *header = {Magic, static_cast<uint32_t>(LargeClass), raw};
        std::memset(user, 0, size);
        return user;
    }
    std::lock_guard<std::mutex> guard(pools.lock);
    if (!pools.free[sizeClass] && !pools.Grow(sizeClass)) return nullptr;
    FreeBlock* block = pools.free[sizeClass];
    pools.free[sizeClass] = block->next;
    auto* header = reinterpret_cast<BlockHeader*>(reinterpret_cast<std::byte*>(block) - Header);
    *header = {Magic, static_cast<uint32_t>(sizeClass), nullptr};
    // Zeroed, as the library's own allocator hands its blocks out.
    std::memset(block, 0, size);
    return block;
}

void Release(void* memory) {
    if (!memory) return;
    auto* header = reinterpret_cast<BlockHeader*>(static_cast<std::byte*>(memory) - Header);
    if (header->magic != Magic) std::abort(); // not ours: freeing it would corrupt the lists
    if (header->sizeClass == LargeClass) {
        header->magic = 0;
        std::free(header->allocation);
        return;
    }
    Pools& pools = ThePools();
    std::lock_guard<std::mutex> guard(pools.lock);
    header->magic = 0;
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = pools.free[header->sizeClass];
    pools.free[header->sizeClass] = block;
}

// In place before main, so that every block the library ever frees came from here.
const bool installed = [] {
    btAlignedAllocSetCustomAligned(Allocate, Release);
    return true;
}();

} // namespace

uint64_t PhysicsHeapAllocations() {
    (void)installed;
    return ThePools().heapAllocations.load(std::memory_order_relaxed);
}

} // namespace engine
