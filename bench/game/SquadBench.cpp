// A squad of soldiers shooting with bullets in flight: one whole frame of the game's runner side (the
// soldiers' animators and hit timers, their animation events taking bullets from the pools, every
// flight routine, the physics step over the bullets' triggers, the tweens). The squad, the pools and
// the templates are the shipped ones.
#include "bench/support/AllocCounter.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/SoldierManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

std::string ContentRoot() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content")
        .lexically_normal()
        .string();
}

std::string Scene(int soldiers) {
    std::string slots, paths;
    for (int i = 0; i < soldiers; ++i) {
        if (i) {
            slots += ", ";
            paths += ", ";
        }
        slots += R"({"name": "Slot)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                 std::to_string((i % 6) * 0.9f) + ", 0, " + std::to_string(-(i / 6)) + "]}}";
        paths += "\"Squad/Slot" + std::to_string(i) + "\"";
    }
    std::string json = R"({"name": "Game", "children": [
        {"name": "EventManager", "components": [{"type": "EventManager"}]},
        {"name": "YearManager", "components": [{"type": "YearManager"}]},
        {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},
        {"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "CommonBullet", "Size": 60, "Prefab": ["templates/runner/bullets/CommonBullet"]},
            {"poolName": "SoldierPurchaseFX", "Size": 4, "Prefab": ["templates/pool/SoldierPurchaseFX"]},
            {"poolName": "CommonSoldier", "Size": )";
    json += std::to_string(soldiers);
    json += R"(, "Prefab": ["templates/runner/soldiers/CommonSoldier"]}]}]},
        {"name": "Squad", "components": [{"type": "SoldierManager", "soldierPositions": [)";
    json += paths;
    json +=
        R"(], "soldierCount": "SoldierCountUpgrade", "soldierEvolve": "SoldierEvolveUpgrade"}], "children": [)";
    json += slots;
    json += "]}]}";
    return json;
}

void BM_SquadFrame(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    engine::content::ContentLibrary library(ContentRoot());
    engine::World world;
    world.MakeCurrent();
    library.Install(world);
    engine::Scene& scene = world.CreateScene("Game");
    engine::Prefs::SetInt("SoldierCountUpgradelevel", soldiers);
    engine::Prefs::SetInt("SoldierEvolveUpgradelevel", 4);
    const engine::content::Template* tmpl = library.TemplateFromString(Scene(soldiers), "<squad bench>");
    if (!tmpl || !engine::content::InstantiateScene(tmpl, scene)) {
        state.SkipWithError("the bench scene did not build");
        return;
    }
    world.Step(1.0f / 60.0f);
    auto* squad = game::SoldierManager::Instance();
    if (!squad || squad->GetActiveSoldierCount() != soldiers) {
        state.SkipWithError("the squad is not complete");
        return;
    }
    game::GameManager::Instance()->StartGame();
    // Warm: every soldier shooting, bullets flying their whole range, the pools at their steady size.
    for (int i = 0; i < 60 * 8; ++i)
        world.Step(1.0f / 60.0f);

    bench::AllocScope allocs;
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    allocs.Report(state);
    state.counters["bullets_in_flight"] = benchmark::Counter(game::Bullet::ActiveCount());
}
BENCHMARK(BM_SquadFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
