#pragma once
// A small track for the collectables' tests: bus, pools (collect objects with three looks, plain
// effects), sound and vibration, the band at (-6.5, 0.3, 10), a minigame manager with one area at
// z = 40 whose four slots stand beside the track, a body tagged "Collector", a body tagged "Player",
// and one reusable test bullet. The tuning step A is 10 unless the test says otherwise; the band's
// jump runs at 10 units per second and its ride at 5.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"
#include "game/track/Track.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace collecttest {

inline constexpr float AreaZ = 40.0f;
inline constexpr int Slots = 4;
inline const glm::vec3 BandAt{-6.5f, 0.3f, 10.0f};

/// A collect object as its pool holds it: three looks, the first shown.
inline const char* CollectObjectTemplate = R"({"name": "CollectObject",
  "components": [{"type": "CollectObject", "models": ["L0", "L1", "L2"]}],
  "children": [{"name": "L0"}, {"name": "L1", "active": false}, {"name": "L2", "active": false}]})";

/// A counter station at world z: the count slider left, the evolve slider right (each a 4 x 3 trigger
/// box), the stack's base in the middle, the station's own 10 x 2 box for the collector behind them.
inline std::string StationJson(std::string_view name, float z, int countValue, int evolveValue) {
    const std::string n(name);
    auto hit = [&](const char* type, const char* child, float x) {
        return R"({"name": ")" + std::string(child) + R"(", "transform": {"position": [)" +
               std::to_string(x) + R"(, 0, 0]}, "components": [{"type": ")" + type +
               R"(", "countEvolveManager": "", "baseCollider": ")" + child + R"(", "slider": ")" + child +
               R"(/Slider")" + (std::string(type) == "CountHit" ? R"(, "spawnPoint": "Stack")" : "") +
               R"(}, {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [4, 3, 0.5]}],
               "children": [{"name": "Slider", "components": [{"type": "Slider"}]}]})";
    };
    return R"({"name": ")" + n + R"(", "transform": {"position": [0, 0, )" + std::to_string(z) + R"(]},
      "components": [{"type": "CountEvolveManager", "countValue": )" +
           std::to_string(countValue) + R"(, "evolveValue": )" + std::to_string(evolveValue) +
           R"(, "EvolveFXPoint": "Fx", "countHit": "Count", "evolveHit": "Evolve"},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0.75], "size": [10, 2, 0.5]}],
      "children": [)" +
           hit("CountHit", "Count", -2.5f) + ", " + hit("EvolveHit", "Evolve", 2.5f) + R"(,
        {"name": "Stack", "transform": {"position": [0, 0.5, 0.5]}},
        {"name": "Fx", "transform": {"position": [0, 2, 0]}}]})";
}

/// Int values of the state dump, as "Publisher.key".
class IntDump final : public engine::StateWriter {
public:
    std::vector<std::pair<std::string, int64_t>> values;
    void Int(std::string_view key, int64_t value) override {
        values.emplace_back(prefix + "." + std::string(key), value);
    }
    void Float(std::string_view, double) override {}
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        if (depth++ == 0) prefix = std::string(key);
    }
    void EndObject() override { --depth; }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }
    /// The last value written under that name; -1 when none.
    [[nodiscard]] int64_t Get(std::string_view name) const {
        int64_t found = -1;
        for (const auto& [k, v] : values)
            if (k == name) found = v;
        return found;
    }

private:
    std::string prefix;
    int depth = 0;
};

struct Collect {
    engine::test::TestWorld tw;
    game::PoolManager* pools = nullptr;
    game::MinigameManager* minigames = nullptr;
    engine::GameObject* collector = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* bulletObject = nullptr;
    game::Bullet* bullet = nullptr;

    /// `config`: GameConfig fields replacing the fixture's A = 10.
    explicit Collect(std::string_view config = R"("CollectItemLevelUpValueIncreaseAmount": 10)") {
        gametest::AddCoreAssets(tw, std::string(config) + R"(, "CollectItemSpacing": 0.5,
            "BandObjectJumpSpeed": 10, "BandForwardSpeed": 5, "AgeMoneyValue": [150])");
        tw.AddContentFile("templates/t/CollectObject.json", CollectObjectTemplate);
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        std::string slots;
        std::string slotPaths;
        for (int i = 0; i < Slots; ++i) {
            const std::string slot = "S" + std::to_string(i);
            slots += std::string(i ? ", " : "") + R"({"name": ")" + slot +
                     R"(", "transform": {"position": [)" + std::to_string(-6.5 + (i % 2)) + ", 0.3, " +
                     std::to_string(1.2 * (i / 2)) + "]}}";
            slotPaths += std::string(i ? ", " : "") + "\"Minigames/Area/" + slot + "\"";
        }
        gametest::LoadGame(tw, R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "CollectObject", "Size": 4, "Prefab": ["templates/t/CollectObject"]},
              {"poolName": "HitFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "NewEvolveFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "BulletEvolveFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "GateEnterFX", "Size": 1, "Prefab": ["templates/t/Fx"]}]}]},
            {"name": "Audio", "components": [{"type": "AudioSource"},
              {"type": "AudioManager", "audioSource": "Audio", "sfx": [{"audioType": "HitSound", "Clip": "hit"}]}]},
            {"name": "Haptics", "components": [{"type": "HapticManager"}]},
            {"name": "Band", "transform": {"position": [-6.5, 0.3, 10]}, "components": [{"type": "BandManager"}]},
            {"name": "Minigames", "components": [{"type": "MinigameManager"}], "children": [
              {"name": "Area", "transform": {"position": [0, 0, 40]},
               "components": [{"type": "MiniGameArea", "slotPositions": [)" +
                                   slotPaths + R"(]}], "children": [)" + slots + R"(]}]},
            {"name": "Collector", "tag": "Collector", "transform": {"position": [0, 0, -50]},
             "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [10, 2, 1]},
                            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
            {"name": "PlayerBody", "tag": "Player", "transform": {"position": [0, 0, -60]},
             "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 1]},
                            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
            {"name": "Bullet", "tag": "Bullet", "active": false, "components": [{"type": "Bullet"},
              {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        tw.Step();
        pools = game::PoolManager::Instance();
        minigames = game::MinigameManager::Instance();
        engine::Scene& scene = tw.GetScene();
        collector = scene.FindRoot("Collector");
        player = scene.FindRoot("PlayerBody");
        bulletObject = scene.FindRoot("Bullet");
        bullet = bulletObject->GetComponent<game::Bullet>();
    }

    /// A station built at world z, after its first frame.
    game::CountEvolveManager& AddStation(int countValue = 1, int evolveValue = 1, float z = 20.0f,
                                         std::string_view name = "Station") {
        engine::GameObject* go = tw.Instantiate(StationJson(name, z, countValue, evolveValue));
        tw.Step();
        return *go->GetComponent<game::CountEvolveManager>();
    }
    /// Any track object from JSON at world z, after its first frame.
    engine::GameObject& Place(std::string_view json, float z) {
        engine::GameObject* go = tw.Instantiate(json);
        go->GetTransform().SetPosition({0.0f, 0.0f, z});
        tw.Step();
        return *go;
    }

    /// One bullet of `damage` flies into the volume around `at`. True when it was taken (deactivated).
    bool ShootAt(const glm::vec3& at, float damage) {
        bullet->SetDamage(damage);
        bulletObject->GetTransform().SetPosition(at);
        bulletObject->SetActive(true);
        tw.Step(2); // at least one fixed step
        const bool taken = !bulletObject->ActiveSelf();
        bulletObject->SetActive(false);
        bulletObject->GetTransform().SetPosition(glm::vec3(0.0f, -50.0f, 0.0f));
        tw.Step();
        return taken;
    }
    /// The middle of a slider's trigger volume.
    bool Shoot(const game::CollectHit& hit, float damage) {
        return ShootAt(hit.GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f), damage);
    }
    /// The collector (or the player body) moves to world z, lets the contacts come, and moves away.
    void Reach(engine::GameObject& body, float z) {
        body.GetTransform().SetPosition({0.0f, 0.0f, z});
        tw.Step(2);
        body.GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        tw.Step();
    }

    [[nodiscard]] engine::Transform& Slot(int i) const {
        return *minigames->GetCurrentMinigame()->slotPositions[static_cast<size_t>(i)].Get();
    }
    [[nodiscard]] size_t Out(game::PoolName pool) const { return pools->OutCount(pool); }
    [[nodiscard]] int64_t Dump(std::string_view name) const {
        IntDump dump;
        engine::StateRegistry::WriteAll(dump);
        return dump.Get(name);
    }
    [[nodiscard]] std::vector<engine::PlayedSound> Sounds() {
        std::vector<engine::PlayedSound> out;
        tw.GetWorld().Service<engine::AudioSystem>().Recent(60.0, out);
        return out;
    }
    [[nodiscard]] std::vector<engine::PlayedHaptic> Haptics() {
        std::vector<engine::PlayedHaptic> out;
        tw.GetWorld().Service<engine::HapticSystem>().Recent(60.0, out);
        return out;
    }
};

} // namespace collecttest
