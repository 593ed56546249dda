#pragma once
// Counts heap allocations in the benchmark process, so a case can report allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// Allocations made by operator new since the process started.
[[nodiscard]] uint64_t AllocationCount();

/// Measures allocations across the timed loop of one benchmark case.
class AllocScope {
public:
    AllocScope() : start(AllocationCount()) {}
    /// Sets the counter "allocs_per_iter" on the state.
    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(AllocationCount() - start);
        state.counters["allocs_per_iter"] =
            benchmark::Counter(state.iterations() ? n / static_cast<double>(state.iterations()) : 0.0);
    }

private:
    uint64_t start;
};

} // namespace bench
