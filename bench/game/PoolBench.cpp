// Take 1,000 pooled objects and give them back: the cost of a burst of bullets or effects. The pool
// must not allocate while it holds instances. The baseline activates and deactivates the same kind
// of objects by hand, so the pool's own overhead reads as the ratio.
#include "bench/support/AllocCounter.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "game/services/Services.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Two benchmark cases share this one template, a parent with a mesh and one child, so both toggle
// identical objects. Each case builds its own world and library, runs one untimed cycle, then
// opens an allocation scope and times the same cycle. A cycle activates every object, deactivates
// them all and steps the world by one 60 Hz frame. Both report cycles times count as items, which
// makes their per-object rates comparable.
constexpr const char* Effect =
    R"({"name": "Fx", "components": [{"type": "MeshRenderer", "primitive": "Sphere"}], "children": [{"name": "Core"}]})";

} // namespace

static void BM_PoolCycle(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateScene("Bench");
    engine::content::ContentLibrary library;
    library.Install(world);
    // Added before the manager is instantiated, because its Prefab entry names this template,
    // without the .json extension.
    library.AddFile("templates/BenchFx.json", Effect);
    std::string manager = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
        {"poolName": "HitFX", "Prefab": ["templates/BenchFx"], "Size": )";
    manager += std::to_string(count);
    manager += "}]}]}";
    engine::GameObject* root = engine::content::Instantiate(library.TemplateFromString(manager, "bench"));
    auto* pools = root->GetComponent<game::PoolManager>();
    std::vector<engine::GameObject*> out;
    // Reserved up front, and clear() keeps the capacity, so push_back never reallocates inside the
    // timed loop and adds nothing to the allocation counters.
    out.reserve(static_cast<size_t>(count));

    auto cycle = [&] {
        // All instances are taken before any goes back, so with count 1000 the pool of Size 1000
        // is drained completely.
        for (int i = 0; i < count; ++i)
            out.push_back(
                pools->GetFromPool(game::PoolName::HitFX, glm::vec3(0, 0, static_cast<float>(i)), 0));
        // Deactivating is the only hand-back done here; the check after the first cycle relies on
        // it to refill the queue.
        for (engine::GameObject* go : out)
            go->SetActive(false);
        out.clear();
        world.Step(1.0f / 60.0f);
    };
    cycle(); // first wake of every instance, and the engine's lists grown
    // There is no return after the error: the timed loop then runs zero iterations, and Report
    // gives 0 per iteration instead of dividing by zero.
    if (pools->QueuedCount(game::PoolName::HitFX) != static_cast<size_t>(count))
        state.SkipWithError("the pool should hold every instance again");

    bench::AllocScope allocs;
    for (auto _ : state)
        cycle();
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PoolCycle)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_PoolCycleBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateScene("Bench");
    engine::content::ContentLibrary library;
    library.Install(world);
    const engine::content::Template* tmpl = library.TemplateFromString(Effect, "bench");
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::content::Instantiate(tmpl);
        // Starts inactive, so the first cycle makes the same inactive-to-active change as later
        // ones.
        go->SetActive(false);
        objects.push_back(go);
    }
    auto cycle = [&] {
        for (int i = 0; i < count; ++i) {
            objects[static_cast<size_t>(i)]->GetTransform().SetPosition(
                glm::vec3(0, 0, static_cast<float>(i)));
            objects[static_cast<size_t>(i)]->SetActive(true);
        }
        for (engine::GameObject* go : objects)
            go->SetActive(false);
        world.Step(1.0f / 60.0f);
    };
    cycle();

    bench::AllocScope allocs;
    for (auto _ : state)
        cycle();
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PoolCycleBaseline)->Arg(1000)->Unit(benchmark::kMicrosecond);
