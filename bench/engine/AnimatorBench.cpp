// A squad's worth of soldier animators shooting: the animation share of a frame, beside a plain loop
// doing the same clock and event arithmetic.
#include "bench/support/AllocCounter.h"
#include "engine/anim/Anim.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Two layers run at once: Body loops through Run while Arms goes between Idle and Shoot on
// RunShoot. The benchmark never sets Die, so that anyState transition is only a condition to test.
constexpr const char* ShooterController = R"({
  "parameters": [{"name": "RunShoot", "type": "Bool"}, {"name": "Rate", "type": "Float", "default": 1},
                 {"name": "Die", "type": "Trigger"}],
  "clips": [
    {"name": "Run", "length": 0.5, "pose": {"bob": [[0, 0], [0.25, 0.12], [0.5, 0], [0.75, 0.12], [1, 0]]}},
    {"name": "Shoot", "length": 0.6,
     "events": [{"time": 0.15, "name": "SpawnBulletAnimEvent"}, {"time": 0.45, "name": "FireBulletAnimEvent"}],
     "pose": {"recoil": [[0, 0], [0.45, 0], [0.5, 0.12], [0.8, 0], [1, 0]]}}
  ],
  "layers": [
    {"name": "Body", "states": [{"name": "Run", "clip": "Run"}],
     "anyState": [{"to": "Run", "conditions": [{"parameter": "Die"}]}]},
    {"name": "Arms", "states": [
      {"name": "Idle", "transitions": [{"to": "Shoot", "conditions": [{"parameter": "RunShoot"}]}]},
      {"name": "Shoot", "clip": "Shoot", "speedParameter": "Rate",
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "RunShoot", "value": false}]}]}]}
  ]
})";

struct Shots : engine::Component {
    int count = 0;
};

// Sets up the squad outside the timed loop, then times one parameter write per soldier, one world
// step and one pose read per soldier.
void BM_AnimatorSquad(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateScene("Bench");
    world.Service<engine::AnimatorSystem>().AddController("Shooter", ShooterController);
    // A compile-time id, so the timed loop does not build one from the name.
    static constexpr engine::AnimId rate{"Rate"};
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < soldiers; ++i) {
        engine::GameObject& go = world.CreateObject("Soldier");
        auto& a = go.AddComponent<engine::Animator>();
        a.SetController("Shooter");
        auto& shots = go.AddComponent<Shots>();
        a.AddEventHandler("FireBulletAnimEvent", shots, [&shots] { ++shots.count; });
        a.AddEventHandler("SpawnBulletAnimEvent", shots, [&shots] { ++shots.count; });
        // Shoot goes back to Idle when RunShoot is false, so it stays true to keep the soldiers
        // firing.
        a.SetBool("RunShoot", true);
        // Layer 1 is Arms. The start offset differs per soldier, 0.25 for number 25 of 100, so
        // their events do not all fall in the same step.
        a.Play("Shoot", 1, static_cast<float>(i) / static_cast<float>(soldiers));
        animators.push_back(&a);
    }
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60.0f); // warm: every list at its steady size
    // Begins after the warm-up, which keeps set-up allocations out of the count.
    bench::AllocScope allocs;
    for (auto _ : state) {
        for (engine::Animator* a : animators)
            a->SetFloat(rate, 1.5f); // game code touching a parameter
        world.Step(1.0f / 60.0f);
        float sum = 0.0f;
        for (engine::Animator* a : animators)
            sum += a->GetPose().Recoil(); // what a pose reader does
        benchmark::DoNotOptimize(sum);
    }
    allocs.Report(state);
    // One item is one soldier for one step, so the rate can be compared between squad sizes.
    state.SetItemsProcessed(state.iterations() * soldiers);
}
BENCHMARK(BM_AnimatorSquad)->Arg(100)->Arg(500);

// Baseline: the same per-soldier work as bare arithmetic over contiguous floats.
void BM_AnimatorSquadPlainLoop(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    // Two clocks per soldier, counted in clip cycles: the even slot for Run, the odd one for
    // Shoot.
    std::vector<double> times(soldiers * 2, 0.0);
    std::vector<int> shots(soldiers, 0);
    const float events[2] = {0.15f, 0.45f};
    bench::AllocScope allocs;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < soldiers; ++i) {
            times[2 * i] += (1.0f / 60.0f) / 0.5f;
            const double from = times[2 * i + 1];
            // One step at rate 1.5 over a 0.6 s clip advances about 0.0417 cycles, so a full cycle
            // takes 24 steps.
            const double to = from + (1.0f / 60.0f) * 1.5f / 0.6f;
            times[2 * i + 1] = to;
            // Visits each cycle the step touches, so a step across a loop point also tests the
            // next cycle's events. The range includes from but not to: a step from 0.44 to about
            // 0.48 counts the event at 0.45 once, and an event exactly on a boundary falls to the
            // following step.
            for (double cycle = std::floor(from); cycle <= std::floor(to); cycle += 1.0)
                for (float e : events)
                    if (cycle + e >= from && cycle + e < to) ++shots[i];
            sum += static_cast<float>(to - std::floor(to));
        }
        // Without these two the compiler could drop the arithmetic, since nothing else reads its
        // results.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(shots.data());
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * soldiers);
}
// The same sizes as the animator benchmark, so the results pair up.
BENCHMARK(BM_AnimatorSquadPlainLoop)->Arg(100)->Arg(500);

} // namespace
