// A whole level of the shipped game, played by the autoplay bot from its first touch to the win:
// gates, bars, coins, enemies, the finish line, the wheel, the minigames and the wall of blocks, with
// the squad shooting all the way. BM_LevelRun plays the game's first level, BM_LevelRunEra/N the
// fifth level of era N (as a player meets it: shown as that era's fifth level). It
// tells how many simulated seconds a real second runs (headless runs and tests play whole levels) and
// whether a level's frames allocate. Every level starts from a fresh load of the game scene, as in the
// game, so its pooled instances are new each time: an instance shown for the first time counts.
// Allocations are those of operator new and those Bullet makes through its own allocator hook, both
// counted by the shared allocation counter.
#include "app/Autoplay.h"
#include "bench/support/AllocCounter.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

std::string ContentRoot() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content")
        .lexically_normal()
        .string();
}

constexpr float Dt = 1.0f / 60.0f;
// Far beyond any level: a run this long is a stuck bot.
constexpr int MaxFrames = 60 * 600;

// Which level a run plays: era < 0 is the game's first level, else that era's fifth level.
struct LevelChoice {
    int era = -1;
};
constexpr int FifthLevelIndex = 4;
constexpr int LevelsPerEra = 8;

// Loads the chosen level afresh and steps until the bot's press has started the run. False when the
// run never starts.
bool StartLevel(engine::World& world, LevelChoice choice) {
    engine::Prefs::DeleteAll();
    if (choice.era >= 0) {
        engine::Prefs::SetInt(game::YearManager::YearKey, choice.era);
        engine::Prefs::SetInt(game::LevelManager::LevelIndexKey, FifthLevelIndex);
        engine::Prefs::SetInt(game::LevelManager::VirtualLevelKey, choice.era * LevelsPerEra + FifthLevelIndex + 2);
    }
    world.LoadScene("Game");
    for (int i = 0; i < MaxFrames; ++i) {
        world.Step(Dt);
        const game::GameManager* manager = game::GameManager::Instance();
        if (manager && manager->IsGameStarted()) return true;
    }
    return false;
}

// Steps until the bot has won one more level; the frames it took, or -1 when it never wins.
int PlayToWin(engine::World& world, const app::Autoplay& bot) {
    const int won = bot.LevelsWon();
    for (int frame = 1; frame <= MaxFrames; ++frame) {
        world.Step(Dt);
        if (bot.LevelsWon() > won) return frame;
    }
    return -1;
}

void RunLevels(benchmark::State& state, LevelChoice choice) {
    engine::content::ContentLibrary library(ContentRoot());
    engine::World world;
    world.MakeCurrent();
    library.Install(world);
    world.Service<engine::PhysicsWorld>(); // names the layers before the scene's templates use them
    app::Autoplay bot(world, 0);

    // One level played untimed first: what the process makes once (content, caches, the store's keys)
    // is made.
    if (!StartLevel(world, choice) || PlayToWin(world, bot) < 0) {
        state.SkipWithError("the bot did not win the level");
        return;
    }

    double frames = 0.0;
    double simulated = 0.0;
    double real = 0.0;
    uint64_t heapAllocations = 0;
    uint64_t bulletAllocationsMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = StartLevel(world, choice);
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the run did not start");
            break;
        }
        const double gameStart = world.Clock().time;
        const uint64_t heapStart = bench::NewAllocationCount();
        const uint64_t bulletStart = bench::BulletAllocationCount();
        const auto realStart = std::chrono::steady_clock::now();
        const int played = PlayToWin(world, bot);
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
        heapAllocations += bench::NewAllocationCount() - heapStart;
        bulletAllocationsMade += bench::BulletAllocationCount() - bulletStart;
        if (played < 0) {
            state.SkipWithError("the bot did not win the level");
            break;
        }
        frames += played;
        simulated += world.Clock().time - gameStart;
    }
    const double levels = static_cast<double>(state.iterations());
    if (levels == 0.0 || frames == 0.0) return;
    state.counters["frames"] = benchmark::Counter(frames / levels);
    state.counters["sim_seconds"] = benchmark::Counter(simulated / levels);
    state.counters["real_ms_per_sim_s"] = benchmark::Counter(real * 1000.0 / simulated);
    state.counters["sim_s_per_real_s"] = benchmark::Counter(simulated / real);
    // Per level, from the first touch to the win; and per frame of it. The two sources apart as well.
    const auto allocations = static_cast<double>(heapAllocations + bulletAllocationsMade);
    state.counters["allocs_per_iter"] = benchmark::Counter(allocations / levels);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations / frames);
    state.counters["new_allocs_per_iter"] = benchmark::Counter(static_cast<double>(heapAllocations) / levels);
    state.counters["bullet_allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(bulletAllocationsMade) / levels);
}
void BM_LevelRun(benchmark::State& state) {
    RunLevels(state, {});
}
void BM_LevelRunEra(benchmark::State& state) {
    RunLevels(state, {static_cast<int>(state.range(0))});
}
BENCHMARK(BM_LevelRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRunEra)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
