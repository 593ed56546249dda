#pragma once
// A small plinko board in the game's own content: the shipped pool templates and physics layers, a
// tuning record with the default reward colours, and a board of the bare parts: a cup 1 unit above
// the board's origin (which stands at BoardOrigin), a reward box 2 units under it whose trigger spans
// the board, and two flippers far off to the sides; or the shipped board. Objects poured from the cup fall
// straight into the box. With `area`, the board stands in a minigame area (manager, band, twelve slots) as in
// a level.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/time/Clock.h"
#include "game/core/EventManager.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoCup.h"
#include "game/minigames/PlinkoObject.h"
#include "game/minigames/PlinkoVase.h"
#include "game/minigames/RewardBox.h"
#include "game/services/PoolManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TouchDriver.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plinkotest {

inline constexpr glm::vec3 BoardOrigin{0.0f, 10.0f, 0.0f};
inline constexpr glm::vec3 AreaOrigin{0.0f, 0.0f, 40.0f};

struct Settings {
    int boardObjects = 10;
    /// The board's rewards as JSON; by default one that is never met.
    std::string rewards = R"([{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 1000}])";
    float timer = 40.0f;
    /// In a minigame area with its manager, band and slots (the board then stands at AreaOrigin +
    /// BoardOrigin).
    bool area = false;
    /// Extra scene objects, comma-led JSON, after the board and before it.
    std::string more;
    std::string before;
    /// The board's template: by default the bare one above.
    std::string board = "templates/t/Board";
    /// With the era and level managers (one era of two levels, this one stored as played) and the
    /// tutorial; none when negative.
    int levelIndex = -1;
};

inline std::string VaseJson(int i) {
    const std::string n = std::to_string(i);
    return R"({"name": "V)" + n + R"(", "transform": {"position": [)" + std::to_string(1.5 * i) +
           R"(, -0.75, 0]}, "components": [{"type": "PlinkoVase", "rewardNameText": "Box/Vases/V)" + n +
           R"(/Name", "rewardImage": "Box/Vases/V)" + n + R"(/Picture"}], "children": [
             {"name": "Name", "components": [{"type": "Text3D"}]},
             {"name": "Picture", "components": [{"type": "MeshRenderer", "primitive": "Quad"}]}]})";
}

inline std::string BoardJson(const Settings& s) {
    return R"({"name": "Board", "transform": {"position": [0, 10, 0]},
      "components": [{"type": "Plinko", "plinkoObjectCount": )" +
           std::to_string(s.boardObjects) + R"(, "timer": )" + std::to_string(s.timer) + R"(, "rewards": )" +
           s.rewards + R"(,
        "plinkoCup": "Cup", "rewardBox": "Box", "fxPos": "Box", "plinkoLeftFlipper": "Left",
        "plinkoRightFlipper": "Right", "flipperColliders": ["Left", "Right"]}],
      "children": [
        {"name": "Cup", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "PlinkoCup", "cup": "Cup/Model", "spawnPoint": "Cup/Spawn",
                         "ballText": "Cup/Count", "plinko": ""}],
         "children": [{"name": "Model"}, {"name": "Spawn", "transform": {"position": [0, -0.5, 0]}},
                      {"name": "Count", "components": [{"type": "Text3D"}]}]},
        {"name": "Left", "layer": "PlinkoBoard", "transform": {"position": [-30, 0, 0]},
         "components": [{"type": "BoxCollider"}]},
        {"name": "Right", "layer": "PlinkoBoard", "transform": {"position": [30, 0, 0]},
         "components": [{"type": "BoxCollider"}]},
        {"name": "Box", "layer": "PlinkoBoard", "transform": {"position": [0, -2, 0]},
         "components": [{"type": "RewardBox", "plinko": "", "counterText": "Box/Counter",
                         "infoText": "Box/Info/Text", "rewardImage": "Box/Info/Picture",
                         "rewardInfoContainer": "Box/Info", "vases": ["Box/Vases/V0", "Box/Vases/V1", "Box/Vases/V2"]},
                        {"type": "BoxCollider", "isTrigger": true, "size": [20, 1, 4]}],
         "children": [{"name": "Counter", "components": [{"type": "Text3D"}]},
                      {"name": "Info", "transform": {"position": [-1, 6, -0.3]}, "children": [
                        {"name": "Text", "components": [{"type": "Text3D"}]},
                        {"name": "Picture", "components": [{"type": "MeshRenderer", "primitive": "Quad"}]}]},
                      {"name": "Vases", "children": [)" +
           VaseJson(0) + ", " + VaseJson(1) + ", " + VaseJson(2) + "]}]}]}";
}

inline std::string PoolsJson() {
    std::string rows;
    auto row = [&](const char* pool, const char* prefab, int size) {
        if (!rows.empty()) rows += ", ";
        rows += std::string(R"({"poolName": ")") + pool + R"(", "Size": )" + std::to_string(size) +
                R"(, "Prefab": [")" + prefab + R"("]})";
    };
    row("PlinkoObject", "templates/pool/PlinkoObject", 20);
    row("PlinkoBallObject", "templates/pool/PlinkoBallObject", 1);
    row("PlinkoRewardFx", "templates/pool/PlinkoRewardFx", 1);
    row("NewBallFx", "templates/pool/NewBallFx", 1);
    row("CommonSoldier", "templates/runner/soldiers/CommonSoldier", 0);
    row("RareSoldier", "templates/runner/soldiers/RareSoldier", 0);
    row("EpicSoldier", "templates/runner/soldiers/EpicSoldier", 0);
    row("NewEvolveFX", "templates/pool/NewEvolveFX", 0);
    row("NewSoldierFX", "templates/pool/NewSoldierFX", 0);
    return R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [)" + rows + "]}]}";
}

inline std::string BoardRef(const Settings& s) {
    return R"({"template": ")" + s.board + R"(", "name": "Board", "transform": {"position": [0, 10, 0]}})";
}

inline std::string AreaJson(const Settings& s) {
    std::string slots, list;
    for (int i = 0; i < 12; ++i) {
        const std::string n = "Slot" + std::to_string(i);
        slots += std::string(i ? ", " : "") + R"({"name": ")" + n +
                 R"(", "transform": {"position": [-6, 0, )" + std::to_string(i) + "]}}";
        list += std::string(i ? ", " : "") + "\"Minigames/Area/Slots/" + n + "\"";
    }
    return R"({"name": "Minigames", "components": [{"type": "MinigameManager"}], "children": [
        {"name": "Area", "transform": {"position": [0, 0, 40]},
         "components": [{"type": "MiniGameArea", "slotPositions": [)" +
           list + R"(], "plinko": "Minigames/Area/Board", "miniGameCam": "Minigames/Area/Cam"}],
         "children": [{"name": "Cam", "active": false}, {"name": "Slots", "children": [)" +
           slots + "]}, " + BoardRef(s) + R"(]}]},
      {"name": "Band", "transform": {"position": [-6.5, 0.5, 20]}, "components": [{"type": "BandManager"}]})";
}

/// The tuning record of these tests: the default reward colours and pictures, no screen offset.
inline constexpr const char* ConfigJson = R"({"type": "GameConfig", "name": "GameConfig",
    "PlinkoSensivity": 2, "BarObjectPieceSpeed": 40, "ScreenMoveOffset": [0, 0, 0],
    "AddSoldierRewardSprite": "icons/reward_soldier.png", "AddMoneyRewardSprite": "icons/reward_money.png",
    "AddSFireRateRewardSprite": "icons/reward_firerate.png",
    "IncreaseCapacityRewardSprite": "icons/reward_capacity.png", "EvolveSoldiersRewardSprite": "icons/reward_evolve.png",
    "CommonTextColor": [0, 1, 0, 1], "RareTextColor": [0, 0, 1, 1], "EpicTextColor": [0.6, 0.2, 0.8, 1],
    "FireRate": 1, "FireRange": 14, "Damage": 1, "AgeMoneyValue": [150, 300, 500, 800, 1200, 1800, 2500]})";

struct Board {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::PoolManager* pools = nullptr;
    game::Plinko* plinko = nullptr;
    game::PlinkoCup* cup = nullptr;
    game::RewardBox* box = nullptr;
    game::MinigameManager* manager = nullptr;
    /// Events raised on the bus, with the real time of each.
    std::vector<std::string> events;
    std::vector<double> eventRealTimes;

    explicit Board(const Settings& s = {}) {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        tw.AddContentFile("assets/tuning/GameConfig.json", ConfigJson);
        tw.AddContentFile("templates/t/Board.json", BoardJson(s));
        // The physics layers are named when the physics starts: before any content names them.
        (void)tw.GetWorld().Service<engine::PhysicsWorld>();
        std::string managers;
        if (s.levelIndex >= 0) {
            engine::Prefs::SetInt("LevelIndexKey", s.levelIndex);
            managers = R"(, {"name": "YearManager", "components": [{"type": "YearManager"}]},
                {"name": "LevelManager", "components": [{"type": "LevelManager", "ages": )" +
                       gametest::Ages(tw, {2}) + R"(}]},
                {"name": "Tutorial", "components": [{"type": "NewTutorialManager"}]})";
        }
        std::string children =
            PoolsJson() + managers + s.before + ", " + (s.area ? AreaJson(s) : BoardRef(s)) + s.more;
        gametest::LoadGame(tw, children);
        bus = game::EventManager::Instance();
        pools = game::PoolManager::Instance();
        manager = game::MinigameManager::Instance();
        game::MiniGameArea* current = manager ? manager->GetCurrentMinigame() : nullptr;
        plinko =
            current ? current->plinko.Get() : tw.GetScene().FindRoot("Board")->GetComponent<game::Plinko>();
        cup = plinko ? plinko->plinkoCup.Get() : nullptr;
        box = plinko ? plinko->rewardBox.Get() : nullptr;
        for (game::GameEvent e : {game::GameEvent::PlinkoStarted, game::GameEvent::PlinkoCompleted,
                                  game::GameEvent::AllSoldiersEvolve, game::GameEvent::GateEnter,
                                  game::GameEvent::CapacityReward, game::GameEvent::MinigameExit})
            bus->SubscribeEvent(e, [this, e] {
                events.emplace_back(game::GameEventName(e));
                eventRealTimes.push_back(engine::Time::UnscaledTime());
            });
        tw.Step();
    }

    [[nodiscard]] int Count(std::string_view event) const {
        int n = 0;
        for (const auto& e : events)
            n += e == event ? 1 : 0;
        return n;
    }
    /// The real time of the first raise of the event; -1 when it was not raised.
    [[nodiscard]] double FirstTime(std::string_view event) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == event) return eventRealTimes[i];
        return -1.0;
    }

    /// What the minigame area does at MinigameEnter.
    void Activate(int extra = 0) {
        plinko->SetPlinkoObject(extra);
        plinko->PlinkoActivate();
    }
    /// A finger goes down, moves `dx` pixels in one frame, and lifts.
    void Drag(float dx = 20.0f) {
        tw.Touch().Down({270.0f, 480.0f});
        tw.Step();
        tw.Touch().Move({270.0f + dx, 480.0f});
        tw.Step();
        tw.Touch().Up();
        tw.Step();
    }
    /// Objects the box takes in, one at a time, each dropped straight into its trigger.
    void Arrive(int count) {
        const glm::vec3 at = box->GetTransform().Position();
        for (int i = 0; i < count; ++i) {
            pools->GetFromPool(game::PoolName::PlinkoObject, at, 0);
            tw.Step(2);
        }
    }
    /// Plinko objects active now.
    [[nodiscard]] int InPlay() { return game::PlinkoObject::ActiveCount(tw.GetWorld()); }
    [[nodiscard]] std::string CounterText() const { return box->counterText->text; }
};

/// The values of the dump's "Plinko" object.
class PlinkoDump final : public engine::StateWriter {
public:
    std::map<std::string, double> values;

    void Int(std::string_view key, int64_t value) override { Keep(key, static_cast<double>(value)); }
    void Float(std::string_view key, double value) override { Keep(key, value); }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        if (depth++ == 0) inPlinko = key == "Plinko";
    }
    void EndObject() override {
        if (--depth == 0) inPlinko = false;
    }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

    static PlinkoDump Take() {
        PlinkoDump dump;
        engine::StateRegistry::WriteAll(dump);
        return dump;
    }

private:
    void Keep(std::string_view key, double value) {
        if (depth == 1 && inPlinko) values[std::string(key)] = value;
    }
    int depth = 0;
    bool inPlinko = false;
};

} // namespace plinkotest
