/*
 * Builds a complete runner scene out of JSON strings, so squad, soldier and shooter tests run on
 * small known numbers. The constructor works in a fixed order: assets and templates, then the
 * stored upgrade levels, then the scene, then one step, and last the singletons the tests use.
 * Each part relies on the one before it, as the scene names the templates and reads the levels
 * while it loads. Tests then spawn loose soldiers from the pool or look up squad members and slots
 * by index.
 */
#pragma once
// A small main scene for the squad's tests: bus, era, stats, pools of test bullets and soldiers, the
// squad with `slots` formation slots, and the tuning and upgrade assets.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/runner/SoldierAnimator.h"
#include "game/runner/SoldierManager.h"
#include "game/services/PoolManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <sstream>
#include <string>

namespace squadtest {

/// A bullet with four era entries: Sling 3 models, Bow 1, Crossbow 1, Gun 2; a trail on Sling's
/// first model.
inline const char* BulletTemplate = R"({"name": "TestBullet", "tag": "Bullet",
  "components": [
    {"type": "Bullet", "root": "Root", "collider": "", "models": [
      {"models": ["Root/E0M0", "Root/E0M1", "Root/E0M2"]}, {"models": ["Root/E1M0"]},
      {"models": ["Root/E2M0"]}, {"models": ["Root/E3M0", "Root/E3M1"]}]},
    {"type": "SphereCollider", "enabled": false, "isTrigger": true, "radius": 0.2},
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
  "children": [{"name": "Root", "children": [
    {"name": "E0M0", "components": [{"type": "TrailRenderer"}]}, {"name": "E0M1"}, {"name": "E0M2"},
    {"name": "E1M0"}, {"name": "E2M0"}, {"name": "E3M0"}, {"name": "E3M1"}]}]})";

/// A soldier with three models for its only era; base damage 2, 3 more per level.
inline const char* SoldierTemplate = R"({"name": "TestSoldier",
  "components": [
    {"type": "Soldier", "baseDamage": 2, "damageIncreaseValue": 3, "soldierModels": [{"models": ["M0", "M1", "M2"]}]},
    {"type": "SphereCollider", "isTrigger": true, "radius": 0.4},
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
  "children": [
    {"name": "M0", "active": false, "components": [{"type": "Animator", "controller": "Soldier"},
      {"type": "SoldierAnimator", "soldier": "", "bulletSpawnPos": "M0/Muzzle"}],
     "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 0.5]}}]},
    {"name": "M1", "active": false, "components": [{"type": "Animator", "controller": "Soldier"},
      {"type": "SoldierAnimator", "soldier": "", "bulletSpawnPos": "M1/Muzzle"}],
     "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 0.5]}}]},
    {"name": "M2", "active": false, "components": [{"type": "Animator", "controller": "Soldier"},
      {"type": "SoldierAnimator", "soldier": "", "bulletSpawnPos": "M2/Muzzle"}],
     "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 0.5]}}]}]})";

// Reads a file from the real content folder. A file that cannot be opened yields an empty string
// and no error, so a wrong path shows up later as a broken asset.
inline std::string ReadGameFile(const std::string& relative) {
    std::ifstream in(engine::test::TestWorld::GameContentRoot() + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Slot objects "Slot0".. under a "Formation" root, one unit apart in rows of five.
inline std::string Formation(int slots) {
    // Returns just the array's elements, without brackets, for the caller to embed. Slot 7 lands
    // at x 7 % 5 = 2 and z -(7 / 5) = -1, the third place of the second row.
    std::string children;
    for (int i = 0; i < slots; ++i) {
        // The separator goes in front of each element but the first, because JSON allows no
        // trailing comma.
        if (i) children += ", ";
        children += R"({"name": "Slot)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                    std::to_string(i % 5) + ", 0, " + std::to_string(-(i / 5)) + "]}}";
    }
    return children;
}

// Owns the world and keeps plain pointers into it, so they must not outlive the fixture. Other
// fixtures derive from it and add their objects after this constructor has loaded the scene.
struct Squad {
    engine::test::TestWorld tw;
    game::SoldierManager* squad = nullptr;
    game::PoolManager* pools = nullptr;
    game::PlayerStats* stats = nullptr;
    game::EventManager* bus = nullptr;

    /// soldierCount and soldierEvolve levels are stored before the scene loads.
    explicit Squad(int slots = 5, int countLevel = 0, int evolveLevel = 1, std::string_view config = {}) {
        // These tuning values are what the tests count on, such as the 1 degree of BulletRotation
        // that spreads the side bullets.
        std::string fields = R"("FireRange": 15, "FireRate": 0.75, "BulletSpeed": 10, "BulletRotation": 1)";
        // The caller's fields come after the defaults, so a field given twice stands later in the
        // record; the shooter tests override FireRate this way.
        if (!config.empty()) fields += ", " + std::string(config);
        gametest::AddCoreAssets(tw, fields);
        // The soldier's controller is the shipped one, because its clips carry the events that
        // make soldiers spawn and fire bullets.
        tw.AddContentFile("animations/Soldier.json", ReadGameFile("animations/Soldier.json"));
        tw.AddContentFile("templates/t/Bullet.json", BulletTemplate);
        tw.AddContentFile("templates/t/Soldier.json", SoldierTemplate);
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        tw.AddContentFile(
            "upgrades/SoldierCount.json",
            R"({"type": "UpgradePart", "name": "SoldierCountUpgrade", "saveKey": "SoldierCountUpgrade",
                              "eventType": "SoldierCountUpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        tw.AddContentFile(
            "upgrades/SoldierEvolve.json",
            R"({"type": "UpgradePart", "name": "SoldierEvolveUpgrade", "saveKey": "SoldierEvolveUpgrade",
                              "eventType": "SoldierEvolveUpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        tw.AddContentFile(
            "upgrades/WheelLuck.json",
            R"({"type": "UpgradePart", "name": "WheelLuckUpgrade", "saveKey": "WheelLuckUpgrade",
                              "eventType": "WheelLuckUpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        // The stored key is the asset's save key with "level" added, so renaming a saveKey above
        // means changing it here too. With the defaults the squad starts empty at evolve level (1
        // - 1) / 3 = 0.
        engine::Prefs::SetInt("SoldierCountUpgradelevel", countLevel);
        engine::Prefs::SetInt("SoldierEvolveUpgradelevel", evolveLevel);

        // CommonSoldier is the one soldier pool, so soldiers in these tests are of the common kind
        // unless a test changes the field. The Bullet pool lists its template twice, giving it two
        // prefab entries that look alike.
        const std::string pool = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "Bullet", "Size": 2, "Prefab": ["templates/t/Bullet", "templates/t/Bullet"]},
            {"poolName": "CommonBullet", "Size": 4, "Prefab": ["templates/t/Bullet"]},
            {"poolName": "RareBullet", "Size": 1, "Prefab": ["templates/t/Bullet"]},
            {"poolName": "CommonSoldier", "Size": 2, "Prefab": ["templates/t/Soldier"]},
            {"poolName": "SoldierPurchaseFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
            {"poolName": "NewSoldierFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
            {"poolName": "NewEvolveFX", "Size": 1, "Prefab": ["templates/t/Fx"]}]}]})";
        // Writes one quoted path per slot, such as "Player/Formation/Slot0". The names must match
        // those that Formation gives, or the squad's slot references stay unresolved. With no
        // slots the list is an empty array.
        std::string paths;
        for (int i = 0; i < slots; ++i)
            paths += std::string(i ? ", " : "") + "\"Player/Formation/Slot" + std::to_string(i) + "\"";
        const std::string player =
            R"({"name": "Player", "components": [{"type": "SoldierManager", "soldierPositions": [)" + paths +
            R"(], "soldierCount": "SoldierCountUpgrade", "soldierEvolve": "SoldierEvolveUpgrade"}],
            "children": [{"name": "Formation", "children": [)" +
            Formation(slots) + "]}]}";
        // The player comes last, after the era, the stats and the pools that its soldiers draw on.
        const std::string children =
            R"({"name": "YearManager", "components": [{"type": "YearManager"}]},)"
            R"({"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},)" +
            pool + ", " + player;
        gametest::LoadGame(tw, children);
        // One step runs before the singletons are read, so the squad has taken up its stored
        // soldier count by the time a test sees it.
        tw.Step();
        squad = game::SoldierManager::Instance();
        pools = game::PoolManager::Instance();
        stats = game::PlayerStats::Instance();
        bus = game::EventManager::Instance();
    }

    // Takes a soldier from the pool without enrolling it in the squad, so it has no slot and does
    // not count as active there. Returns null when the pool hands out nothing.
    game::Soldier* Spawn(int evolve = 0) {
        engine::GameObject* go = pools->GetFromPool(game::PoolName::CommonSoldier, glm::vec3(0.0f), 0);
        game::Soldier* s = go ? go->GetComponent<game::Soldier>() : nullptr;
        // The level is set on each spawn, so a reused soldier does not keep the one from its last
        // outing.
        if (s) s->SetEvolveValue(evolve);
        return s;
    }
    // Indexes the list of living members, so an index may mean another soldier after a death.
    // There is no range check; assert the count first.
    game::Soldier* Member(int i) const { return squad->GetActiveSoldiers()[static_cast<size_t>(i)].Get(); }
    // The index must be below the slot count given to the constructor, and the slot's reference
    // must have resolved, since it is dereferenced unchecked.
    engine::Transform& Slot(int i) const { return *squad->soldierPositions[static_cast<size_t>(i)].Get(); }
};

} // namespace squadtest
