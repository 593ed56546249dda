#pragma once
// A small track for the bar objects and the capacity bar: bus, the chain-explosion pool, sound, the
// capacity bar (handler with two eras of weapon models, and its on-screen bar whose handle stands at
// HandlePosition), and bars built from a local template. A bar's layer holds `pieces` bricks; its two
// colours are "Red" and "Blue". Thresholds default to [16, 32]; bricks fly at 40 units/s straight to
// the handle (no screen offset). With `screenBar` the bar is drawn over the screen, as in the game: its
// handle is an element of a screen-space canvas, near the top of the screen, seen by a main camera
// that stands as the follow camera does.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/enemies/HitReaction.h"
#include "game/runner/Bullet.h"
#include "game/services/PoolManager.h"
#include "game/track/Track.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace bartest {

inline constexpr glm::vec3 HandlePosition{0.0f, 6.0f, 5.0f};

struct Settings {
    /// Stored level of the bar upgrade; < 1 leaves it unstored (level 1).
    int barUpgradeLevel = 1;
    std::string thresholds = "[16, 32]";
    /// Plays era 0, level 0 (the tutorial level) through a LevelManager.
    bool tutorial = false;
    /// Stored era index, read through a YearManager (none when negative).
    int era = -1;
    /// Bricks in one layer of the bars.
    int pieces = 5;
    /// GameConfig.BarObjectPieceSpeed, units per second.
    float pieceSpeed = 40.0f;
    /// The bar on a screen-space canvas, seen by a main camera, instead of standing in the scene.
    bool screenBar = false;
};

/// The layer template with `pieces` bricks side by side, listed left to right.
inline std::string LayerJson(int pieces) {
    std::string list, children;
    for (int i = 0; i < pieces; ++i) {
        const std::string name = "P" + std::to_string(i);
        list += (i ? ", \"" : "\"") + name + "\"";
        children += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "layer": 7,
            "transform": {"position": [)" +
                    std::to_string(-2.0f + static_cast<float>(i)) + R"(, 2, 0], "scale": [0.8, 0.5, 0.5]},
            "components": [{"type": "MeshRenderer"}, {"type": "Rigidbody", "isKinematic": true},
                           {"type": "BarObjectPiece"}]})";
    }
    return R"({"name": "Layer", "components": [{"type": "TopBricks", "sawPieces": [)" + list +
           R"(]}], "children": [)" + children + "]}";
}

/// A bar at world z with `fields` (comma-led JSON members when given) added to its BarObject.
inline std::string BarJson(float z, std::string_view fields = {}) {
    return R"({"name": "Bar", "transform": {"position": [0, 0, )" + std::to_string(z) + R"(]},
      "components": [
        {"type": "BarObject", "baseCollider": "", "middleBricks": "Root/Middle",
         "middleBrickMeshRenderer": "Root/Middle", "healthBarObject": 10, "root": "Root",
         "baseModel": "Root/Intact", "brickMaterials": ["Red", "Blue"], "spawnTopBrick": "templates/t/Layer",
         "obstacle": "Chain", "obstacleHealthSlider": "ChainSlider")" +
           std::string(fields) + R"(},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [6, 3, 1]},
        {"type": "HitReaction", "scaleType": "Punch"}],
      "children": [
        {"name": "Root", "children": [
          {"name": "Middle", "transform": {"position": [0, 1, 0], "scale": [5, 1, 1]},
           "components": [{"type": "MeshRenderer"}]},
          {"name": "Intact"}]},
        {"name": "Chain", "transform": {"position": [0, 1, -1]}},
        {"name": "ChainSlider", "components": [{"type": "Slider"}]}]})";
}

/// The handle standing in the scene at HandlePosition.
inline constexpr const char* SceneHandleJson = R"({"name": "Handle", "transform": {"position": [0, 6, 5]}})";
/// The handle at the top centre of the screen, 100 canvas units down.
inline constexpr const char* ScreenHandleJson = R"({"name": "Handle", "components": [{"type": "RectTransform",
    "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -100], "sizeDelta": [14, 8]}]})";
/// The follow camera's pose over a squad at the origin.
inline constexpr const char* MainCameraJson = R"(, {"name": "Main Camera", "tag": "MainCamera",
    "transform": {"position": [0, 10, -12], "rotation": [30, 0, 0]}, "components": [{"type": "Camera"}]})";

struct Bars {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::PoolManager* pools = nullptr;
    game::CapacityBarHandler* capacity = nullptr;
    game::UpgradeBarManager* bar = nullptr;
    engine::Slider* fill = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* bulletObject = nullptr;
    std::vector<std::string> events;

    explicit Bars(const Settings& s = {}) {
        tw.AddContentFile("a/Materials.json",
                          R"([{"type": "Material", "name": "Red"}, {"type": "Material", "name": "Blue"}])");
        gametest::AddCoreAssets(tw, R"("AgeMoneyValue": [150, 300, 500], "BarLevelUpThresholds": )" +
                                        s.thresholds + R"(, "BarObjectPieceSpeed": )" +
                                        std::to_string(s.pieceSpeed) + R"(,
            "ScreenMoveOffset": [0, 0, 0], "BarObjectBreakForce": 300, "EvolveObjectAnimDuration": 0.3)");
        tw.AddContentFile("upgrades/Bar.json", R"({"type": "UpgradePart", "name": "BarUpgrade",
            "saveKey": "BarUpgrade", "eventType": "BarUpgradePurchased", "defaultPrice": [80], "increasePrice": [40]})");
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        tw.AddContentFile("templates/t/Layer.json", LayerJson(s.pieces));
        if (s.barUpgradeLevel >= 1) engine::Prefs::SetInt("BarUpgradelevel", s.barUpgradeLevel);
        if (s.era >= 0) engine::Prefs::SetInt("_YEAR", s.era);

        std::string children = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "ChainExplodeFx", "Size": 1, "Prefab": ["templates/t/Fx"]}]}]},
            {"name": "Audio", "components": [{"type": "AudioSource"},
              {"type": "AudioManager", "audioSource": "Audio", "sfx": [{"audioType": "GateHit", "Clip": "hit"}]}]},
            {"name": "Hud", "components": [)" +
                               std::string(s.screenBar ? R"({"type": "Canvas"}, )" : "") +
                               R"({"type": "UpgradeBarManager", "evolveBarFillSlider": "Hud/Fill",
               "evolveBarHandle": "Hud/Handle", "sliderLevelText": "Hud/Label", "evolveFX": "Hud/Fx"}],
             "children": [{"name": "Fill", "components": [{"type": "Slider"}]},
               )" + std::string(s.screenBar ? ScreenHandleJson : SceneHandleJson) +
                               R"(,
               {"name": "Label", "components": [{"type": "Text"}]},
               {"name": "Fx", "components": [{"type": "ParticleEmitter", "looping": false}]}]},
            {"name": "Capacity", "components": [{"type": "CapacityBarHandler", "barUpgrade": "BarUpgrade",
               "yearModels": [{"yearType": "Sling", "models": ["Capacity/Sling0", "Capacity/Sling1"]},
                              {"yearType": "Bow", "models": ["Capacity/Bow0"]}]}],
             "children": [{"name": "Sling0", "active": false}, {"name": "Sling1", "active": false},
                          {"name": "Bow0", "active": false}]},
            {"name": "Bullet", "active": false, "components": [{"type": "Bullet"},
              {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})";
        if (s.era >= 0) children += R"(, {"name": "YearManager", "components": [{"type": "YearManager"}]})";
        if (s.screenBar) children += MainCameraJson;
        if (s.tutorial)
            gametest::LoadLevels(tw, {1}, children);
        else
            gametest::LoadGame(tw, children);
        bus = game::EventManager::Instance();
        // Recorded from before the handler's first frame, so its head start shows too.
        for (game::GameEvent e : {game::GameEvent::CapacityLevelUp, game::GameEvent::CapacityValueIncreased})
            bus->SubscribeEvent(e, [this, e] { events.emplace_back(game::GameEventName(e)); });
        tw.Step();
        pools = game::PoolManager::Instance();
        capacity = game::CapacityBarHandler::Instance();
        bar = game::UpgradeBarManager::Instance();
        fill = bar->evolveBarFillSlider.Get();
        label = bar->sliderLevelText.Get();
        bulletObject = tw.GetScene().FindRoot("Bullet");
    }

    /// A bar at world z after its first frame.
    game::BarObject& AddBar(std::string_view fields = {}, float z = 20.0f) {
        engine::GameObject* go = tw.Instantiate(BarJson(z, fields));
        tw.Step();
        return *go->GetComponent<game::BarObject>();
    }

    /// One bullet of `damage` flies into the bar's volume. True when the bar spent it.
    bool Shoot(const game::BarObject& target, float damage) {
        bulletObject->GetComponent<game::Bullet>()->SetDamage(damage);
        bulletObject->GetTransform().SetPosition(target.GetTransform().Position() +
                                                 glm::vec3(0.0f, 1.5f, 0.0f));
        bulletObject->SetActive(true);
        tw.Step(2); // at least one fixed step
        const bool spent = !bulletObject->ActiveSelf();
        bulletObject->SetActive(false);
        bulletObject->GetTransform().SetPosition(glm::vec3(0.0f, -500.0f, 0.0f));
        tw.Step(2);
        return spent;
    }

    /// Pieces of the current layer broken off so far.
    [[nodiscard]] static int Broken(const game::BarObject& target, int layerPieces) {
        return layerPieces - static_cast<int>(target.Pieces().size());
    }
    [[nodiscard]] size_t Sounds() {
        std::vector<engine::PlayedSound> out;
        tw.GetWorld().Service<engine::AudioSystem>().Recent(600.0, out);
        return out.size();
    }
};

/// The shared material's name on a renderer ("" for none).
inline std::string MaterialName(engine::MeshRenderer* renderer) {
    engine::Material* m = renderer ? renderer->SharedMaterial() : nullptr;
    return m ? m->GetName() : "";
}

} // namespace bartest
