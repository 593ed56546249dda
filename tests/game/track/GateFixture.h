/*
 * Builds a small playable world from JSON strings and drives it frame by frame, so that gates meet
 * live physics, pools and stats. The GateTrack constructor registers settings and assets, loads
 * the scene and then keeps pointers to what it found there. AddGate spawns the text made by
 * GateJson and runs a first frame; Shoot and RunThrough put the bullet or the player into the
 * gate's trigger volume, step the world and move it out again. Tests then read the outcome from
 * the gate's fields, the stats, the GateEnter count and the number of pooled effects that are out.
 */
#pragma once
// A small track for the gates' tests: bus, pools of plain effects, stats, the player shooter, a
// player body tagged "Player" that walks through gates along +z, and one reusable test bullet. Gates
// come from a local template with two renderers, four planks, two bricks and a chain; the layer
// "Gate" is layer 8 as in the game's physics settings.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Slider.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerShootHandler.h"
#include "game/runner/PlayerStats.h"
#include "game/services/PoolManager.h"
#include "game/track/Track.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace gatetest {

// A file that cannot be opened raises no error here: the result is an empty string, which
// GateTrack's constructor takes as a request for the plain PlankFX object.
inline std::string ReadGameFile(const std::string& relative) {
    std::ifstream in(engine::test::TestWorld::GameContentRoot() + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A layer's number is its place in this array, so the empty names must stay: dropping one would
// move "Gate" from 8 to 7, the number the bricks in GateJson use.
inline const char* PhysicsSettings =
    R"({"type": "PhysicsSettings", "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
        "", "", "Gate"]})";

/// The gate with `fields` (JSON members, comma-led when given) added to its Gate component.
inline std::string GateJson(std::string_view name, float x, float z, std::string_view fields) {
    // The name is pasted in unescaped, so it must hold no quote or backslash. The trigger box
    // reaches x -2 to 2, y 0 to 3 and z -0.25 to 0.25 around the gate; Shoot and RunThrough rely
    // on those bounds.
    return R"({"name": ")" + std::string(name) + R"(", "layer": "Gate",
      "transform": {"position": [)" +
           std::to_string(x) + ", 0, " + std::to_string(z) + R"(]},
      "components": [
        {"type": "PunchEffect"},
        {"type": "Gate", "slider": "Slider", "root": "Root", "nameText": "Root/Name", "valueText": "Root/Value",
         "increaseText": "Root/Increase", "icon": "Root/Icon", "gateCollider": "", "center": "Root/Center",
         "upgradeAuraFX": "UpAura", "downgradeAuraFX": "DownAura", "gateRenderers": ["Root/Center", "Root/Frame"],
         "planks": ["Root/Planks/P0", "Root/Planks/P1", "Root/Planks/P2", "Root/Planks/P3"],
         "bricks": ["Root/Bricks/B0", "Root/Bricks/B1"], "chains": "Root/Chains")" +
           std::string(fields) + R"(},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [4, 3, 0.5]}],
      "children": [
        {"name": "Slider", "components": [{"type": "Slider"}]},
        {"name": "UpAura"}, {"name": "DownAura"},
        {"name": "Root", "children": [
          {"name": "Name", "components": [{"type": "Text3D"}]},
          {"name": "Value", "components": [{"type": "Text3D"}]},
          {"name": "Increase", "components": [{"type": "Text3D"}]},
          {"name": "Icon", "components": [{"type": "MeshRenderer", "primitive": "Quad"}]},
          {"name": "Center", "components": [{"type": "MeshRenderer"}]},
          {"name": "Frame", "components": [{"type": "MeshRenderer"}]},
          {"name": "Planks", "children": [
            {"name": "P0", "transform": {"position": [-1.5, 1, 0]}}, {"name": "P1", "transform": {"position": [-0.5, 1, 0]}},
            {"name": "P2", "transform": {"position": [0.5, 1, 0]}}, {"name": "P3", "transform": {"position": [1.5, 1, 0]}}]},
          {"name": "Bricks", "children": [
            {"name": "B0", "layer": 7, "transform": {"position": [-1, 1, 0]},
             "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
            {"name": "B1", "layer": 7, "transform": {"position": [1, 1, 0]},
             "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}]},
          {"name": "Chains"}]}]})";
}

// The world in tw owns every object; the pointers below are borrowed from its scene, set once in
// the constructor, and must not be deleted or used after tw is gone.
struct GateTrack {
    engine::test::TestWorld tw;
    game::PoolManager* pools = nullptr;
    game::PlayerStats* stats = nullptr;
    game::PlayerShootHandler* shooter = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* bulletObject = nullptr;
    game::Bullet* bullet = nullptr;
    // Runs on from construction and is never reset, so a test with several passes compares totals.
    int gateEnters = 0;

    /// `plankFxTemplate`: the template of the PlankFX pool (a plain object unless given).
    explicit GateTrack(std::string_view plankFxTemplate = {}) {
        // All content is registered before LoadGame, because the scene refers to these templates
        // and records by name.
        tw.AddContentFile("settings/Physics.json", PhysicsSettings);
        // Read before the tuning record, which names them.
        tw.AddContentFile("a/Materials.json", R"([{"type": "Material", "name": "Green0"},
            {"type": "Material", "name": "Green1"}, {"type": "Material", "name": "Red0"},
            {"type": "Material", "name": "Red1"}])");
        // Tests do their sums from these starting stats: range 20, rate 1, damage 1. Each colour
        // has two materials because the gate has two renderers, and renderer k is expected to show
        // material k.
        gametest::AddCoreAssets(tw, R"("FireRange": 20, "FireRate": 1, "Damage": 1, "PlankBackForce": 100,
            "GreenGateMats": ["Green0", "Green1"], "RedGateMats": ["Red0", "Red1"],
            "DoubleShootIcon": "icons/double", "TripleShootIcon": "icons/triple")");
        tw.AddContentFile(
            "upgrades/WheelLuck.json",
            R"({"type": "UpgradePart", "name": "WheelLuckUpgrade", "saveKey": "WheelLuckUpgrade",
                              "eventType": "WheelLuckUpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        tw.AddContentFile("templates/t/PlankFX.json", plankFxTemplate.empty()
                                                          ? std::string(R"({"name": "PlankFX"})")
                                                          : std::string(plankFxTemplate));
        // Layer names come from the physics settings, which templates need before they compile.
        (void)tw.GetWorld().Service<engine::PhysicsWorld>();

        // Size is not a ceiling: the plank test expects four PlankFX out from a pool of 2. Player
        // and bullet are kinematic and free of gravity, so they stay where a test puts them
        // instead of falling. The player starts 20 units before the origin, clear of a gate placed
        // there.
        gametest::LoadGame(tw, R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "PlankFX", "Size": 2, "Prefab": ["templates/t/PlankFX"]},
              {"poolName": "GateEnterFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "HitFX", "Size": 2, "Prefab": ["templates/t/Fx"]},
              {"poolName": "ChainHitFx", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "ChainExplodeFx", "Size": 1, "Prefab": ["templates/t/Fx"]}]}]},
            {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},
            {"name": "Shooter", "components": [{"type": "PlayerShootHandler"}]},
            {"name": "Player", "tag": "Player", "transform": {"position": [0, 0, -20]},
             "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [1, 2, 1]},
                            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
            {"name": "Bullet", "active": false, "components": [{"type": "Bullet"},
              {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        // One frame runs before the lookups, so tests begin from a scene that has already started.
        tw.Step();
        pools = game::PoolManager::Instance();
        stats = game::PlayerStats::Instance();
        shooter = game::PlayerShootHandler::Instance();
        engine::Scene& scene = tw.GetScene();
        player = scene.FindRoot("Player");
        // The bullet is still inactive at this point, so the lookup has to cover inactive roots;
        // its result is used on the next line without a null check.
        bulletObject = scene.FindRoot("Bullet");
        bullet = bulletObject->GetComponent<game::Bullet>();
        // The handler captures this, so a GateTrack must stay at the address where it was built
        // for the count to reach the right object.
        game::EventManager::Instance()->SubscribeEvent(game::GameEvent::GateEnter, [this] { ++gateEnters; });
    }

    // The step moves the whole world on, so gates added earlier age by a frame too. Choose
    // positions with care: gates 6 units apart sink together when one is entered, gates 23 apart
    // do not.
    game::Gate& AddGate(std::string_view fields = {}, float x = 0.0f, float z = 0.0f,
                        std::string_view name = "Gate") {
        engine::GameObject* go = tw.Instantiate(GateJson(name, x, z, fields));
        tw.Step(); // the gate's first frame
        return *go->GetComponent<game::Gate>();
    }

    /// One bullet of `damage` flies into the gate's volume. True when the gate took it.
    bool Shoot(const game::Gate& gate, float damage) {
        // Damage and position are set while the bullet is inactive, so it appears in place with
        // the right damage and cannot touch something at its old spot.
        bullet->SetDamage(damage);
        // 1.5 up is the middle of the trigger box. The bullet's radius of 0.2 fits within the half
        // depth of 0.25, so it starts wholly inside.
        bulletObject->GetTransform().SetPosition(gate.GetTransform().Position() +
                                                 glm::vec3(0.0f, 1.5f, 0.0f));
        bulletObject->SetActive(true);
        tw.Step(2); // at least one fixed step
        // A gate that takes a bullet switches it off. This must be read before the next line,
        // which switches it off in either case.
        const bool taken = !bulletObject->ActiveSelf();
        bulletObject->SetActive(false);
        // Parked far below with two more steps, the bullet has left the volume, so another shot at
        // the same gate is a new entry. A call costs four steps in all, during which the gate's
        // animations keep running.
        bulletObject->GetTransform().SetPosition(glm::vec3(0.0f, -50.0f, 0.0f));
        tw.Step(2);
        return taken;
    }

    /// The player walks into the gate at world x and z, then on out of it.
    void RunThrough(float x, float z) {
        // The player is set down rather than walked. Its box is 1 wide and the gate's 4, so x must
        // lie within 2.5 of the gate's centre to touch it. Moving on by 5 clears both boxes and
        // lets a later call enter anew.
        player->GetTransform().SetPosition({x, 0.0f, z});
        tw.Step(2);
        player->GetTransform().SetPosition({x, 0.0f, z + 5.0f});
        tw.Step(2);
    }

    // Counts instances taken and not yet returned. The tests see it add up: two chain hits leave
    // ChainHitFx at 2.
    [[nodiscard]] size_t Out(game::PoolName pool) const { return pools->OutCount(pool); }
};

/// The shared material's name on the gate's renderer k.
inline std::string MaterialOf(const game::Gate& gate, size_t k) {
    // k is not checked and must be below the number of renderers; in GateJson 0 is Center and 1 is
    // Frame. A renderer without a material gives an empty name, which fails a comparison instead
    // of crashing.
    engine::Material* m = gate.gateRenderers[k]->SharedMaterial();
    return m ? m->GetName() : "";
}

} // namespace gatetest
