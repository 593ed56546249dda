/*
 * Builds an enemy test scene out of JSON text and gives the tests short calls to place enemies,
 * hit them and read the results. The Enemies constructor registers assets and templates, stores
 * the upgrade levels, loads the scene, runs one frame and then fetches the managers; the load
 * depends on what was registered before it. A test passes text from EnemyTemplate to Place, acts
 * through Hit, BulletAt or the bus, and lets frames pass. The readers query the world at the
 * moment of the call, so ask them after the frames that deliver a change.
 */
#pragma once
// A small main scene for the enemies' tests: bus, era, stats, the minigame manager (extra balls), the
// floating texts, sound, pools of plain effects, plinko balls and test enemy bullets, and the player
// with a squad of `soldiers` test soldiers in a row along x from the origin. Enemies are built from
// EnemyTemplate (or a variant) where a test places them.
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "game/core/Core.h"
#include "game/enemies/Enemies.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/PlinkoBallObject.h"
#include "game/runner/Runner.h"
#include "game/services/Services.h"
#include "tests/game/GameFixture.h"
#include "tests/game/runner/SquadFixture.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace enemytest {

/// An enemy that fires (pool EnemyBulletVariant) from its hand, 0.3 above the ground so its bullets
/// meet the test soldiers; health 30, 3 balls. `fields` are added to its Enemy, `walk` to its walk.
inline std::string EnemyTemplate(std::string_view fields = {}, std::string_view walk = {},
                                 std::string_view attack = {}) {
    std::string json = R"({"name": "Enemy", "components": [
      {"type": "Animator", "controller": "EnemySoldier"},
      {"type": "Enemy", "enemyHealth": 30, "ballAmount": 3, "healthSlider": "Bar", "animator": "",
       "enemyMovement": "", "baseCollider": "")";
    // Extra fields go after the defaults in the same object, so a test can repeat a key to replace
    // its value: with "enemyHealth": 10 added, the enemy starts at 10 instead of 30. Pass the
    // fields without a leading comma, as it is added here.
    if (!fields.empty()) json += ", " + std::string(fields);
    json += R"(},
      {"type": "EnemyAnimController", "animator": "", "bulletSpawnParent": "Hand")";
    if (!attack.empty()) json += ", " + std::string(attack);
    json += R"(},
      {"type": "EnemyLeftRightMovement", "animator": "", "moveSpeed": 4, "moveAmount": 4)";
    if (!walk.empty()) json += ", " + std::string(walk);
    json += R"(},
      {"type": "BoxCollider", "isTrigger": true, "size": [1.2, 2.4, 1], "center": [0, 1.2, 0]}],
     "children": [{"name": "Hand", "transform": {"position": [0, 0.3, 0.3]}},
                  {"name": "Bar", "components": [{"type": "Slider"}]}]})";
    return json;
}

/// An enemy bullet with two looks, its trigger reaching 0.7 below and above its centre.
inline const char* ShotTemplate = R"({"name": "Shot", "tag": "EnemyBullet", "components": [
    {"type": "EnemyBullet", "models": ["LookA", "LookB"], "collider": ""},
    {"type": "BoxCollider", "enabled": false, "isTrigger": true, "size": [0.5, 1.4, 1.6]},
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
  "children": [{"name": "LookA", "active": false}, {"name": "LookB", "active": false}]})";

// What the PlinkoBallObject pool hands out when an enemy dies. Gravity is off in the template, so
// a ball does not fall by itself.
inline const char* BallTemplate = R"({"name": "Ball", "tag": "PlinkoBall", "components": [
    {"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "mass": 1, "useGravity": false},
    {"type": "PlinkoBallObject", "rb": ""}]})";

// The root and the text are the same child here, so hiding the root also hides the label.
inline const char* TextTemplate = R"({"name": "DamageText",
    "components": [{"type": "HitText", "root": "Root", "text": "Root"}],
    "children": [{"name": "Root", "components": [{"type": "Text3D"}]}]})";

// One scene per test. The pointers are borrowed from the world in tw and stay valid as long as the
// loaded scene does; they must not be deleted.
struct Enemies {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::PoolManager* pools = nullptr;
    game::SoldierManager* squad = nullptr;
    game::Player* player = nullptr;
    game::MinigameManager* minigames = nullptr;

    /// Bullets fly at 30 for 12 units.
    explicit Enemies(int soldiers = 0) {
        // The tests' distances and times are worked out from these numbers: an enemy bullet covers
        // its 12 units at 30 per second in 0.4 s, and a push moves the player 3 units in half a
        // second.
        gametest::AddCoreAssets(tw, R"("FireRange": 15, "FireRate": 0.75, "BulletSpeed": 30,
            "EnemyFireRange": 12, "PushBackDistance": 3, "PushBackDuration": 0.5)");
        tw.AddContentFile("animations/Soldier.json", squadtest::ReadGameFile("animations/Soldier.json"));
        tw.AddContentFile("animations/EnemySoldier.json", squadtest::ReadGameFile("animations/EnemySoldier.json"));
        tw.AddContentFile("templates/t/Soldier.json", squadtest::SoldierTemplate);
        tw.AddContentFile("templates/t/Bullet.json", squadtest::BulletTemplate);
        tw.AddContentFile("templates/t/Shot.json", ShotTemplate);
        tw.AddContentFile("templates/t/Ball.json", BallTemplate);
        tw.AddContentFile("templates/t/DamageText.json", TextTemplate);
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        // For WheelLuck this writes upgrades/WheelLuck.json with the name WheelLuckUpgrade. The
        // scene's components below refer to the upgrades by that name and not by the file name, so
        // the two have to change together.
        for (const char* upgrade : {"SoldierCount", "SoldierEvolve", "WheelLuck"})
            tw.AddContentFile(std::string("upgrades/") + upgrade + ".json",
                              R"({"type": "UpgradePart", "name": ")" + std::string(upgrade) +
                                  R"(Upgrade", "saveKey": ")" + upgrade + R"(Upgrade", "eventType": ")" + upgrade +
                                  R"(UpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        // The key is the upgrade's saveKey followed by "level". It has to be stored before the
        // scene loads, because the squad takes its size from it.
        engine::Prefs::SetInt("SoldierCountUpgradelevel", soldiers);
        engine::Prefs::SetInt("SoldierEvolveUpgradelevel", 1);

        // EnemyBulletVariant lists the same template twice so that a prefab index of 1 exists for
        // the variant test. The pools array is left open here; the loop below adds the effect
        // pools to it.
        std::string pool = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "EnemyBullet", "Size": 2, "Prefab": ["templates/t/Shot"]},
            {"poolName": "EnemyBulletVariant", "Size": 2, "Prefab": ["templates/t/Shot", "templates/t/Shot"]},
            {"poolName": "PlinkoBallObject", "Size": 2, "Prefab": ["templates/t/Ball"]},
            {"poolName": "DamageText", "Size": 2, "Prefab": ["templates/t/DamageText"]},
            {"poolName": "CommonSoldier", "Size": 2, "Prefab": ["templates/t/Soldier"]},
            {"poolName": "CommonBullet", "Size": 2, "Prefab": ["templates/t/Bullet"]})";
        // Each effect gets a pool of its own over one empty template, so a test can tell by the
        // pool's count which effect was played.
        for (const char* fx : {"HitFX", "EnemyDieFX", "NewBallFx", "NewSoldierFX", "NewEvolveFX", "SoldierPurchaseFX"})
            pool += R"(, {"poolName": ")" + std::string(fx) + R"(", "Size": 1, "Prefab": ["templates/t/Fx"]})";
        pool += "]}]}";
        std::string paths;
        // Writes "Player/Formation/Slot0" to "Player/Formation/Slot4" with commas in between. The
        // paths have to match the children made by squadtest::Formation(5) below.
        for (int i = 0; i < 5; ++i)
            paths += std::string(i ? ", " : "") + "\"Player/Formation/Slot" + std::to_string(i) + "\"";
        // A comma-separated run of objects without enclosing brackets, which is the form LoadGame
        // is given in the other tests too.
        const std::string children =
            R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
            {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},
            {"name": "Minigames", "components": [{"type": "MinigameManager"}]},
            {"name": "Texts", "components": [{"type": "DamageTextManager"}]},
            {"name": "State", "components": [{"type": "EnemiesState"}]},
            {"name": "Audio", "components": [{"type": "AudioSource"},
              {"type": "AudioManager", "audioSource": "Audio", "sfx": [{"audioType": "HitSound", "Clip": "hit"}]}]},)" +
            pool + R"(, {"name": "Player", "components": [
              {"type": "SoldierManager", "soldierPositions": [)" +
            paths + R"(], "soldierCount": "SoldierCountUpgrade", "soldierEvolve": "SoldierEvolveUpgrade"},
              {"type": "Player"}],
             "children": [{"name": "Formation", "children": [)" +
            squadtest::Formation(5) + "]}]}";
        gametest::LoadGame(tw, children);
        // One frame runs before the managers are looked up and before a test places its first
        // enemy.
        tw.Step();
        bus = game::EventManager::Instance();
        pools = game::PoolManager::Instance();
        squad = game::SoldierManager::Instance();
        player = game::Player::Instance();
        minigames = game::MinigameManager::Instance();
    }

    /// Builds an enemy from JSON at a world position (under a holder there, so it wakes in place) and
    /// lets it wake.
    game::Enemy& Place(const std::string& json, const glm::vec3& at) {
        // The holder is moved before the enemy is built because a walker picks its first end from
        // the side it wakes on: at x = 1 it heads for 4, at x = -1 for -4.
        engine::GameObject& holder = tw.Create("Spot");
        holder.GetTransform().SetPosition(at);
        engine::GameObject* go = tw.Instantiate(json, &holder.GetTransform());
        tw.Step();
        // The JSON must put the Enemy on its root object, since the component is dereferenced
        // straight away.
        return *go->GetComponent<game::Enemy>();
    }
    /// A squad bullet of this damage at a world position; it overlaps what stands there.
    engine::GameObject& BulletAt(float damage, const glm::vec3& at) {
        // This bullet is instantiated directly and not taken from a pool, so it does not show in
        // Out. Being kinematic and without gravity, it stays where it is put.
        engine::GameObject* go = tw.Instantiate(R"({"name": "Bullet", "tag": "Bullet", "components": [
            {"type": "Bullet"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        // Damage and position are set before any frame runs, so the overlap is met with the right
        // damage at the right place.
        go->GetComponent<game::Bullet>()->SetDamage(damage);
        go->GetTransform().SetPosition(at);
        return *go;
    }
    /// A squad bullet into the enemy's body, and the steps that deliver it.
    engine::GameObject& Hit(game::Enemy& enemy, float damage) {
        // The template's body reaches from the ground to 2.4, so a point 1 above the enemy's
        // position lies inside it.
        engine::GameObject& b = BulletAt(damage, enemy.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
        Settle();
        return b;
    }
    // About three frames, enough for a trigger overlap to be noticed and handled.
    void Settle() { tw.Advance(0.05f); }

    [[nodiscard]] size_t Out(game::PoolName name) const { return pools->OutCount(name); }
    /// Enemy bullets active anywhere.
    [[nodiscard]] std::vector<game::EnemyBullet*> Shots() {
        // A stone still held in the hand is found as well, so a test that means fired bullets has
        // to check IsFlying too.
        std::vector<game::EnemyBullet*> out;
        tw.GetWorld().FindObjectsOfType(out);
        return out;
    }
    [[nodiscard]] std::vector<std::string> Texts() {
        std::vector<game::HitText*> found;
        tw.GetWorld().FindObjectsOfType(found);
        std::vector<std::string> out;
        // The texts are copied out, so the list stays usable after the labels are hidden or
        // reused.
        for (game::HitText* t : found)
            out.emplace_back(t->GetText());
        return out;
    }
    [[nodiscard]] size_t HitSounds() {
        std::vector<engine::PlayedSound> played;
        // The plays are counted without looking at the clip. That works as a count of hits because
        // the scene's AudioManager lists HitSound alone.
        tw.GetWorld().Service<engine::AudioSystem>().Recent(600.0, played);
        return played.size();
    }
    // The index must be below the active soldier count. The list is read anew on each call, so
    // after a death the same index can name another soldier.
    [[nodiscard]] game::Soldier* Member(int i) const {
        return squad->GetActiveSoldiers()[static_cast<size_t>(i)].Get();
    }
};

} // namespace enemytest
