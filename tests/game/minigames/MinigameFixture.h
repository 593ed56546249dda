/*
 * Writes a whole scene as JSON text, loads it, and gives tests short ways to reach the live
 * objects. Area produces the text of one area, and the Flow constructor joins those texts with the
 * squad, pools and cameras, registers the content they name, loads the scene and steps one frame
 * before it looks up the managers. From then on a test drives the flow by raising events on the
 * bus and reads the outcome through the accessors, which go from the manager to an area and on to
 * its parts. Minigame exits are collected in one list as they happen.
 */
#pragma once
// A small main scene for the minigame flow: the bus, the squad (with empty formation slots), pools of
// test soldiers and effects, a band at (-6.5, 0.3, 10), a main camera with a follow camera, and a
// minigame manager whose children are `areas` areas 50 units apart from z = 40. Each area has
// `slots` slots beside the track, a virtual camera, a bullet-swallowing volume and a board of 10
// objects with its cup.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoCup.h"
#include "game/runner/Soldier.h"
#include "game/runner/SoldierManager.h"
#include "game/services/PoolManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/runner/SquadFixture.h"

#include <string>
#include <vector>

namespace minigametest {

// Area n stands at z = 40 + 50 * n, so the default three are at 40, 90 and 140.
inline constexpr float FirstAreaZ = 40.0f;
inline constexpr float AreaSpacing = 50.0f;
inline constexpr int BoardObjects = 10;
// The Band object in Flow's scene text repeats these numbers as literals, so a change has to be
// made in both places.
inline const glm::vec3 BandAt{-6.5f, 0.3f, 10.0f};

/// One area's JSON, its paths from the scene root ("Minigames/AreaN/...").
inline std::string Area(int index, int slots) {
    const std::string name = "Area" + std::to_string(index);
    // Handles are given as full paths, so this prefix must match the "Minigames" object that Flow
    // wraps around the areas.
    const std::string at = "Minigames/" + name + "/";
    std::string slotPaths;
    std::string slotObjects;
    // Slots go in pairs: x alternates between -6.5 and -5.5, and z grows by 1.2 with every second
    // slot. Slot 3 is at x = -5.5, z = 1.2, since 3 / 2 is 1 in whole numbers.
    for (int i = 0; i < slots; ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        slotPaths += std::string(i ? ", " : "") + "\"" + at + slot + "\"";
        // Every slot object ends in a comma, which is fine because the camera always follows in
        // the children list. The paths above have nothing after them, so there the comma goes in
        // front.
        slotObjects += R"({"name": ")" + slot + R"(", "transform": {"position": [)" +
                       std::to_string(-6.5 + (i % 2)) + ", 0.3, " + std::to_string(1.2 * (i / 2)) + "]}},";
    }
    // Positions inside the area are relative to it. The volume covers z from 0 to 12 and the board
    // stands behind it at 14. The camera's priority of 20 beats the follow camera's 10 whenever it
    // is active.
    return R"({"name": ")" + name + R"(", "transform": {"position": [0, 0, )" +
           std::to_string(FirstAreaZ + AreaSpacing * static_cast<float>(index)) + R"(]},
      "components": [
        {"type": "MiniGameArea", "slotPositions": [)" +
           slotPaths + R"(], "miniGameCam": ")" + at + R"(Cam", "plinko": ")" + at + R"(Board"},
        {"type": "BoxCollider", "isTrigger": true, "size": [10, 6, 12], "center": [0, 3, 6]}],
      "children": [)" +
           slotObjects + R"(
        {"name": "Cam", "transform": {"position": [0, 10, -8]},
         "components": [{"type": "VirtualCamera", "priority": 20, "blendTime": 1}]},
        {"name": "Board", "transform": {"position": [0, 0, 14]},
         "components": [{"type": "Plinko", "plinkoObjectCount": )" +
           std::to_string(BoardObjects) + R"(, "plinkoCup": ")" + at + R"(Board/Cup", "rewardBox": ")" + at +
           R"(Board/Box", "rewards": [{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 5}]}],
         "children": [{"name": "Cup", "components": [{"type": "PlinkoCup", "plinko": ")" +
           at + R"(Board"}]}, {"name": "Box", "components": [{"type": "RewardBox", "plinko": ")" + at +
           R"(Board"}]}]}]})";
}

// The pointers are borrowed from the world in `tw` and are valid only while that scene lives. The
// bus callback holds `this`, so a Flow has to stay where it was built.
struct Flow {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::MinigameManager* manager = nullptr;
    game::SoldierManager* squad = nullptr;
    game::PoolManager* pools = nullptr;
    game::BandManager* band = nullptr;
    std::vector<std::string> events;

    /// `config`: extra GameConfig fields. `extraChildren`: more objects under the minigame manager.
    explicit Flow(int areas = 3, int slots = 2, std::string_view config = {},
                  std::string_view extraChildren = {}) {
        // `config` is appended after a comma, so it must be bare fields such as "Name": 1, without
        // braces or a leading comma.
        std::string fields = R"("FireRange": 15, "FireRate": 0.75, "BulletSpeed": 10, "BulletRotation": 1)";
        if (!config.empty()) fields += ", " + std::string(config);
        gametest::AddCoreAssets(tw, fields);
        // All content is registered before LoadGame, because the scene text refers to these
        // templates and upgrades by name.
        tw.AddContentFile("animations/Soldier.json", squadtest::ReadGameFile("animations/Soldier.json"));
        tw.AddContentFile("templates/t/Bullet.json", squadtest::BulletTemplate);
        tw.AddContentFile("templates/t/Soldier.json", squadtest::SoldierTemplate);
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        // One word gives all the names of an upgrade: "SoldierCount" becomes the asset and save
        // key SoldierCountUpgrade and the event SoldierCountUpgradePurchased. The scene below
        // refers to the assets by these names.
        for (const char* upgrade : {"SoldierCount", "SoldierEvolve", "WheelLuck"}) {
            const std::string n = std::string(upgrade) + "Upgrade";
            tw.AddContentFile("upgrades/" + std::string(upgrade) + ".json",
                              R"({"type": "UpgradePart", "name": ")" + n + R"(", "saveKey": ")" + n +
                                  R"(", "eventType": ")" + n +
                                  R"(Purchased", "defaultPrice": [100], "increasePrice": [50]})");
        }
        // The keys are the save key plus "level". They are set before loading so the squad starts
        // from known levels; without an entry the soldier count would stand at level 1 instead of
        // 0.
        engine::Prefs::SetInt("SoldierCountUpgradelevel", 0);
        engine::Prefs::SetInt("SoldierEvolveUpgradelevel", 1);

        // The pools are small on purpose of the scene's size: six soldiers in all, shared by the
        // squad and by Spawn.
        const std::string pool = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "CommonBullet", "Size": 2, "Prefab": ["templates/t/Bullet"]},
            {"poolName": "CommonSoldier", "Size": 6, "Prefab": ["templates/t/Soldier"]},
            {"poolName": "SoldierPurchaseFX", "Size": 2, "Prefab": ["templates/t/Fx"]},
            {"poolName": "NewSoldierFX", "Size": 2, "Prefab": ["templates/t/Fx"]},
            {"poolName": "NewEvolveFX", "Size": 2, "Prefab": ["templates/t/Fx"]}]}]})";
        std::string formation;
        // The five paths here and the five objects made by Formation(5) below must agree in
        // number.
        for (int i = 0; i < 5; ++i)
            formation += std::string(i ? ", " : "") + "\"Player/Formation/Slot" + std::to_string(i) + "\"";
        const std::string player =
            R"({"name": "Player", "components": [{"type": "SoldierManager", "soldierPositions": [)" +
            formation +
            R"(], "soldierCount": "SoldierCountUpgrade", "soldierEvolve": "SoldierEvolveUpgrade"}],
            "children": [{"name": "Formation", "children": [)" +
            squadtest::Formation(5) + "]}]}";
        std::string areaList;
        for (int i = 0; i < areas; ++i)
            areaList += std::string(i ? ", " : "") + Area(i, slots);
        // The separating comma is needed only when an area comes first; with `areas` at 0 the
        // extra objects stand alone in the list.
        if (!extraChildren.empty()) areaList += (areas ? ", " : "") + std::string(extraChildren);
        const std::string children =
            R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
               {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},
               {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
               {"name": "Follow Camera", "transform": {"position": [0, 10, -12]},
                "components": [{"type": "VirtualCamera", "priority": 10, "blendTime": 0}]},
               {"name": "Band", "transform": {"position": [-6.5, 0.3, 10]}, "components": [{"type": "BandManager"}]},
               {"name": "Minigames", "components": [{"type": "MinigameManager"}], "children": [)" +
            areaList + "]}, " + pool + ", " + player;
        gametest::LoadGame(tw, children);
        // One frame runs before the managers are looked up and the listener is added, so the
        // recorded events start after the scene's first frame.
        tw.Step();
        bus = game::EventManager::Instance();
        manager = game::MinigameManager::Instance();
        squad = game::SoldierManager::Instance();
        pools = game::PoolManager::Instance();
        band = game::BandManager::Instance();
        // Exits counts every entry in `events`, so adding another event to this list would make
        // that count wrong.
        for (game::GameEvent e : {game::GameEvent::MinigameExit})
            bus->SubscribeEvent(e, [this, e] { events.emplace_back(game::GameEventName(e)); });
    }

    // `i` counts areas from 0 in the manager's order and must be below the number built; neither
    // the index nor the handle is checked here or in the accessors below.
    [[nodiscard]] game::MiniGameArea& AreaAt(int i) const {
        return *manager->minigames[static_cast<size_t>(i)].Get();
    }
    [[nodiscard]] game::PlinkoCup& CupOf(int i) const { return *AreaAt(i).plinko.Get()->plinkoCup.Get(); }
    [[nodiscard]] engine::GameObject& CamOf(int i) const { return *AreaAt(i).miniGameCam.Get(); }
    [[nodiscard]] engine::Transform& SlotOf(int area, int slot) const {
        return *AreaAt(area).slotPositions[static_cast<size_t>(slot)].Get();
    }
    [[nodiscard]] int Exits() const { return static_cast<int>(events.size()); }

    /// A soldier out of its pool at `at`, not in the squad.
    game::Soldier* Spawn(const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject* go = pools->GetFromPool(game::PoolName::CommonSoldier, at, 0);
        // Returns null when the pool hands out nothing, so a test that spawns many soldiers should
        // check the result. The evolve value is set to 0 so that a reused soldier starts at the
        // same tier as a new one.
        game::Soldier* s = go ? go->GetComponent<game::Soldier>() : nullptr;
        if (s) s->SetEvolveValue(0);
        return s;
    }
    void Raise(game::GameEvent e) { bus->RaiseEvent(e); }
};

} // namespace minigametest
