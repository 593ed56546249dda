// One frame of 5,000 running move tweens (OutQuad, endless yoyo, one per transform), against a plain
// loop that evaluates the same curve and writes the same positions. Also: making and killing 5,000
// tweens with callbacks, which must allocate nothing once the pools have grown.
#include "bench/support/AllocCounter.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr float Delta = 1.0f / 60.0f;
constexpr float Duration = 2.0f;

// The transforms are borrowed pointers into the world's objects, so they are good only while this
// struct lives.
struct Scene5000 {
    World world;
    std::vector<Transform*> transforms;

    explicit Scene5000(int count) {
        world.CreateScene("Bench");
        transforms.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Transform& t = world.CreateObject("Box").GetTransform();
            // Lays the boxes out in rows of 100, one unit apart: box 250 stands at x 50, z 2.
            t.SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
            transforms.push_back(&t);
        }
    }
};

void BM_Tweens_Engine(benchmark::State& state) {
    Scene5000 scene(static_cast<int>(state.range(0)));
    TweenEngine& tweens = TweenEngine::Get();
    for (Transform* t : scene.transforms)
        Tween::Move(*t, t->Position() + glm::vec3(0, 5, 0), Duration).SetLoops(-1, LoopType::Yoyo);
    tweens.Update(Delta, Delta); // the tweens start and read their start values
    bench::AllocScope allocs;
    for (auto _ : state)
        tweens.Update(Delta, Delta);
    allocs.Report(state);
    benchmark::DoNotOptimize(scene.transforms.front()->Position());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Tweens_PlainLoop(benchmark::State& state) {
    Scene5000 scene(static_cast<int>(state.range(0)));
    // Between frames elapsed stays below Duration, and the parity of cycle gives the direction of
    // travel.
    struct Move {
        Transform* transform;
        glm::vec3 from;
        glm::vec3 to;
        float elapsed;
        int cycle;
    };
    std::vector<Move> moves;
    moves.reserve(scene.transforms.size());
    // Both ends are read before the first write, because the loop below overwrites the position
    // they come from.
    for (Transform* t : scene.transforms)
        moves.push_back({t, t->Position(), t->Position() + glm::vec3(0, 5, 0), 0, 0});
    bench::AllocScope allocs;
    for (auto _ : state) {
        for (Move& m : moves) {
            m.elapsed += Delta;
            // Subtracting keeps the overshoot, so the cycles don't drift: 2.01 s becomes 0.01 s of
            // the next cycle. Resetting to zero would lose that 0.01 s each time.
            while (m.elapsed >= Duration) {
                m.elapsed -= Duration;
                ++m.cycle;
            }
            float u = m.elapsed / Duration;
            // Odd cycles run the curve backwards: a quarter of the way in, u goes from 0.25 to
            // 0.75.
            if (m.cycle & 1) u = 1.0f - u;
            // OutQuad: u = 0.5 gives e = 0.75, so the box is 3.75 of its 5 units up.
            const float e = 1.0f - (1.0f - u) * (1.0f - u);
            m.transform->SetPosition(m.from * (1.0f - e) + m.to * e);
        }
    }
    allocs.Report(state);
    benchmark::DoNotOptimize(scene.transforms.front()->Position());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Tweens_MakeAndKill(benchmark::State& state) {
    Scene5000 scene(static_cast<int>(state.range(0)));
    std::vector<TweenHandle> handles(scene.transforms.size());
    int completed = 0;
    // Every tween is killed in the round that makes it, before the update, so none gets through
    // its 0.1 s delay by running. The update is inside the round, so its cost counts too.
    auto round = [&] {
        for (size_t i = 0; i < handles.size(); ++i)
            handles[i] = Tween::PunchScale(*scene.transforms[i], glm::vec3(0.25f), 0.25f)
                             .SetDelay(0.1f)
                             .OnComplete([&completed, i] { completed += static_cast<int>(i & 1); });
        for (TweenHandle& h : handles)
            h.Kill(true);
        TweenEngine::Get().Update(Delta, Delta);
    };
    round(); // grows the pools to the peak
    // Opened after the first round, so the growth of the pools stays out of the count.
    bench::AllocScope allocs;
    for (auto _ : state)
        round();
    allocs.Report(state);
    benchmark::DoNotOptimize(completed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// All three cases take the same count, so their items per second compare directly.
BENCHMARK(BM_Tweens_Engine)->Arg(5000);
BENCHMARK(BM_Tweens_PlainLoop)->Arg(5000);
BENCHMARK(BM_Tweens_MakeAndKill)->Arg(5000);
