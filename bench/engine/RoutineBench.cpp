// Routines and streams at the scale of a busy level: a thousand bullets' flight routines, per-frame
// streams. Each case steps a real world, so the frame's own cost is part of the figure.
#include "bench/support/AllocCounter.h"
#include "engine/core/Core.h"
#include "engine/flow/Flow.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

struct Owner : Component {};

Routine WaitOneFrame(int& ended) {
    co_await NextFrame();
    ++ended;
}

// BM_Routines/N: start N routines that wait one frame and end, then step the frame that ends them.
void BM_Routines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    Owner& owner = world.CreateObject("Owner").AddComponent<Owner>();
    int ended = 0;
    // Warm-up: the frame pool, the routine records and the running list reach their peak size.
    for (int i = 0; i < count; ++i)
        StartRoutine(owner, WaitOneFrame(ended));
    world.Step(1.0f / 60.0f);

    bench::AllocScope allocs;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            StartRoutine(owner, WaitOneFrame(ended));
        world.Step(1.0f / 60.0f);
    }
    allocs.Report(state);
    benchmark::DoNotOptimize(ended);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Routines)->Arg(1000);

// Baseline: the same work as a plain list of "resume next frame" records and a loop over it.
void BM_RoutinesBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct Task {
        int64_t frame;
        int* ended;
    };
    std::vector<Task> tasks;
    tasks.reserve(static_cast<size_t>(count));
    int ended = 0;
    int64_t frame = 0;
    bench::AllocScope allocs;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            tasks.push_back({frame + 1, &ended});
        ++frame;
        for (Task& t : tasks)
            if (t.frame <= frame) ++*t.ended;
        tasks.clear();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ended);
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutinesBaseline)->Arg(1000);

// BM_EveryUpdate/N: N per-frame subscriptions ticking, behind a filter, for one frame.
void BM_EveryUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    Owner& owner = world.CreateObject("Owner").AddComponent<Owner>();
    int ticks = 0;
    bool enabled = true;
    std::vector<Subscription> subs;
    subs.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        subs.push_back(Observable::EveryUpdate()
                           .TakeUntilDisable(owner)
                           .Where([&enabled] { return enabled; })
                           .Subscribe([&ticks] { ++ticks; }));
    world.Step(1.0f / 60.0f);

    bench::AllocScope allocs;
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    allocs.Report(state);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EveryUpdate)->Arg(1000);

} // namespace
