// One frame of the engine against the same work done by a plain loop: 10,000 active components whose
// Update adds to a counter, beside 10,000 objects whose same virtual function is called from a vector
// of pointers. The ratio is the engine's per-component overhead (lifecycle checks, loop bookkeeping,
// hooks, pending starts, compaction).
#include "bench/support/AllocCounter.h"
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

int64_t counter = 0;

struct Adder : engine::Component {
    void Update() override { ++counter; }
};

// The plain loop's objects: one virtual call, the same body. Two derived types, mixed, so that the
// compiler can't prove which Update runs and turn the loop into one addition.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainAdder : PlainBase {
    void Update() override { ++counter; }
};
struct PlainOther : PlainBase {
    void Update() override { counter += 2; }
};

void BM_Frame_Engine(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    for (int i = 0; i < n; ++i)
        scene.CreateObject("A").AddComponent<Adder>();
    // Warm up: Start runs, unused loops drop out, lists settle.
    for (int i = 0; i < 3; ++i)
        world.Step(1.0f / 60.0f);

    counter = 0;
    bench::AllocScope allocs;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(counter);
    }
    allocs.Report(state);
    if (counter != static_cast<int64_t>(state.iterations()) * n) state.SkipWithError("not every Update ran");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Frame_Engine)->Arg(10000);

// The same frame beside a pool of inactive objects (second argument): its cost must not grow with
// them, so this reads the same as BM_Frame_Engine/10000.
void BM_Frame_EngineBesideInactivePool(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto pooled = static_cast<int>(state.range(1));
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    for (int i = 0; i < n; ++i)
        scene.CreateObject("A").AddComponent<Adder>();
    for (int i = 0; i < pooled; ++i) {
        engine::GameObject& go = scene.CreateObject("Pooled");
        go.AddComponent<Adder>();
        go.SetActive(false);
    }
    for (int i = 0; i < 3; ++i)
        world.Step(1.0f / 60.0f);

    counter = 0;
    bench::AllocScope allocs;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(counter);
    }
    allocs.Report(state);
    if (counter != static_cast<int64_t>(state.iterations()) * n)
        state.SkipWithError("pooled objects updated");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Frame_EngineBesideInactivePool)->Args({10000, 50000});

void BM_Frame_PlainLoop(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> owned;
    std::vector<PlainBase*> objects;
    for (size_t i = 0; i < n; ++i) {
        owned.push_back(std::make_unique<PlainAdder>());
        objects.push_back(owned.back().get());
    }
    // One stranger, so the loop can't be proven to call PlainAdder::Update only.
    owned.push_back(std::make_unique<PlainOther>());
    benchmark::DoNotOptimize(owned.back().get());
    counter = 0;
    bench::AllocScope allocs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(objects.data());
        for (PlainBase* o : objects)
            o->Update();
        benchmark::DoNotOptimize(counter);
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_Frame_PlainLoop)->Arg(10000);

} // namespace
