// One frame of the shipped game scene in the middle of a run: the squad of the stored upgrades
// shooting, the player steering under a held finger, the HUD, the pools, physics and tweens. This is
// the frame a player's phone runs most; it must not allocate once the run has settled.
#include "bench/support/AllocCounter.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/runner/Bullet.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

std::string ContentRoot() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content")
        .lexically_normal()
        .string();
}

void BM_GameFrame(benchmark::State& state) {
    engine::content::ContentLibrary library(ContentRoot());
    engine::World world;
    world.MakeCurrent();
    library.Install(world);
    world.Service<engine::PhysicsWorld>(); // names the layers before the scene's templates use them
    engine::Prefs::SetInt("SoldierCountUpgradelevel", static_cast<int>(state.range(0)));
    world.LoadScene("Game");
    if (world.LoadedScenes().empty()) {
        state.SkipWithError("the Game scene did not load");
        return;
    }
    auto& input = world.Service<engine::TouchInput>();
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i)
        world.Step(dt);
    input.FingerDown(0, {270.0f, 420.0f}); // starts the run, outside the interface
    int frame = 0;
    auto steer = [&] {
        input.FingerMove(0, {270.0f + 150.0f * std::sin(static_cast<float>(frame++) * 0.05f), 420.0f});
    };
    // Settle: every soldier shooting, bullets flying their whole range, pools at their steady size,
    // and every pooled instance used once (a trail makes its point ring when it is first shown).
    for (int i = 0; i < 60 * 30; ++i) {
        steer();
        world.Step(dt);
    }
    if (!game::GameManager::Instance() || !game::GameManager::Instance()->IsGameStarted()) {
        state.SkipWithError("the run did not start");
        return;
    }
    bench::AllocScope allocs;
    for (auto _ : state) {
        steer();
        world.Step(dt);
    }
    allocs.Report(state);
    state.counters["bullets_in_flight"] = benchmark::Counter(game::Bullet::ActiveCount());
}
BENCHMARK(BM_GameFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
