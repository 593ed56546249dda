#pragma once
// Counts heap allocations in the benchmark process, so a case can report allocations per iteration:
// those of operator new, and those made for Bullet, which never goes through operator new: the
// engine's physics memory serves Bullet's blocks from its own free lists and counts what it takes
// from the heap to grow them.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// Allocations made by operator new since the process started.
[[nodiscard]] uint64_t NewAllocationCount();
/// Heap allocations made for Bullet since the process started.
[[nodiscard]] uint64_t BulletAllocationCount();
/// Both together.
[[nodiscard]] inline uint64_t AllocationCount() {
    return NewAllocationCount() + BulletAllocationCount();
}

/// Measures allocations across the timed loop of one benchmark case.
class AllocScope {
public:
    AllocScope() : newStart(NewAllocationCount()), bulletStart(BulletAllocationCount()) {}
    /// Sets the counters "allocs_per_iter" (all), "new_allocs_per_iter" and "bullet_allocs_per_iter".
    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        auto perIter = [&](uint64_t n) {
            return benchmark::Counter(iterations > 0.0 ? static_cast<double>(n) / iterations : 0.0);
        };
        const uint64_t made = NewAllocationCount() - newStart;
        const uint64_t bullet = BulletAllocationCount() - bulletStart;
        state.counters["allocs_per_iter"] = perIter(made + bullet);
        state.counters["new_allocs_per_iter"] = perIter(made);
        state.counters["bullet_allocs_per_iter"] = perIter(bullet);
    }

private:
    uint64_t newStart, bulletStart;
};

} // namespace bench
