#pragma once
// A small main scene for the finish's tests: bus, era and level managers (the era and the level
// number are stored before the scene loads), pools of plain effects, the coin's money text, the
// money counter and sound. `Wall` builds a finish wall of test blocks from JSON, `BulletAt` a bullet
// that overlaps what stands at a point.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Text3D.h"
#include "game/core/Core.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/finish/Finish.h"
#include "game/runner/Bullet.h"
#include "game/services/Services.h"
#include "game/track/Track.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace finishtest {

/// One block: tag "FinishObject", its trigger volume, a model with the coloured top, the label and
/// the coin.
inline const char* BlockJson = R"({"name": "Block", "tag": "FinishObject",
  "components": [
    {"type": "FinishObject", "modelRoot": "Model", "money": "Model/Coin", "healthText": "Model/Label",
     "hexagonModel": "Model/Top", "baseCollider": ""},
    {"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}],
  "children": [{"name": "Model", "children": [
    {"name": "Top", "components": [{"type": "MeshRenderer", "primitive": "Cylinder"}]},
    {"name": "Label", "components": [{"type": "Text3D"}]},
    {"name": "Coin", "components": [{"type": "Money"}]}]}]})";

struct Finish {
    engine::test::TestWorld tw;
    game::PoolManager* pools = nullptr;
    game::FinishManager* manager = nullptr;
    engine::GameObject* wall = nullptr;

    /// `era` and `level` are stored as "_YEAR" and "VirtualLevelKey"; a stored `record` as
    /// "HIGHSCORE" unless it is negative. The coin flies at 60 units/s and pays 50.
    explicit Finish(int era = 0, int level = 2, float record = -1.0f) {
        tw.AddContentFile("assets/Colours/HexBlue.json",
                          R"({"type": "Material", "name": "HexBlue", "color": "#0000FF"})");
        tw.AddContentFile("assets/Colours/HexGreen.json",
                          R"({"type": "Material", "name": "HexGreen", "color": "#00FF00"})");
        gametest::AddCoreAssets(tw, R"("AgeMoneyValue": [150, 300, 500, 800, 1200, 1800, 2500],
            "FinishMoneyValue": 50, "BarObjectPieceSpeed": 60, "HexagonGreenMat": "HexGreen",
            "HexagonBlueMat": "HexBlue")");
        tw.AddContentFile("templates/t/Block.json", BlockJson);
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        tw.AddContentFile("templates/t/Debris.json",
                          R"({"name": "Debris", "components": [{"type": "ParticleEmitter"}]})");
        tw.AddContentFile("templates/t/PlusMoney.json", R"({"name": "PlusMoney",
            "components": [{"type": "MoneyParticle", "moneyText": "Text"}],
            "children": [{"name": "Text", "components": [{"type": "Text3D"}]}]})");
        engine::Prefs::SetInt("_YEAR", era);
        engine::Prefs::SetInt("VirtualLevelKey", level);
        if (record >= 0.0f) engine::Prefs::SetFloat("HIGHSCORE", record);
        const std::string more = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "HitFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "MoneyFX", "Size": 1, "Prefab": ["templates/t/Fx"]},
              {"poolName": "FinishObjectFX", "Size": 2, "Prefab": ["templates/t/Debris"]},
              {"poolName": "PlusMoneyFX", "Size": 1, "Prefab": ["templates/t/PlusMoney"]}]}]},
            {"name": "Audio", "components": [{"type": "AudioSource"}, {"type": "AudioManager",
              "audioSource": "Audio", "sfx": [{"audioType": "FinishObject", "Clip": "thud"}]}]},
            {"name": "Counter", "transform": {"position": [0, 30, 60]}, "components": [{"type": "CurrencyPopup"}]})";
        gametest::LoadLevels(tw, {1, 1, 1, 1, 1, 1, 1, 1, 1}, more);
        tw.Step();
        pools = game::PoolManager::Instance();
    }

    /// A wall at world z `z` with `rows` rows of three blocks, 3 units apart, its sign at z - 1 and
    /// `values` (JSON, one object per era) as finishValues. Row k is "Rows/Row{k}", its blocks
    /// "Left", "Middle" and "Right" at x -2, 0 and 2.
    game::FinishManager* Wall(int rows, std::string_view values, float z = 50.0f) {
        std::string rowJson, objs, parents;
        for (int k = 0; k < rows; ++k) {
            const std::string row = "Rows/Row" + std::to_string(k);
            const std::string sep = k ? ", " : "";
            rowJson += sep + R"({"name": "Row)" + std::to_string(k) +
                       R"(", "transform": {"position": [0, 0, )" + std::to_string(3 * k) +
                       R"(]}, "children": [
                {"template": "templates/t/Block", "name": "Left", "transform": {"position": [-2, 0, 0]}},
                {"template": "templates/t/Block", "name": "Middle"},
                {"template": "templates/t/Block", "name": "Right", "transform": {"position": [2, 0, 0]}}]})";
            objs +=
                sep + R"({"objects": [")" + row + "/Left\", \"" + row + "/Middle\", \"" + row + "/Right\"]}";
            parents += sep + "\"" + row + "\"";
        }
        const std::string json = R"({"name": "Wall", "transform": {"position": [0, 0, )" + std::to_string(z) +
                                 R"(]}, "components": [{"type": "FinishManager", "rowParent": "Rows",
            "highScoreSign": "Sign", "finishValues": )" +
                                 std::string(values) + R"(, "finishObjs": [)" + objs +
                                 R"(], "finishObjectParents": [)" + parents + R"(]}],
            "children": [{"name": "Rows", "children": [)" +
                                 rowJson + R"(]}, {"name": "Sign", "transform": {"position": [4, 2, -1]}}]})";
        wall = tw.Instantiate(json);
        manager = wall ? wall->GetComponent<game::FinishManager>() : nullptr;
        return manager;
    }

    /// The block of row k ("Left", "Middle" or "Right").
    [[nodiscard]] game::FinishObject* Block(int row, const char* lane) const {
        return manager->finishObjs[static_cast<size_t>(row)]
            .objects[lane[0] == 'L'   ? 0
                     : lane[0] == 'M' ? 1
                                      : 2]
            .Get();
    }
    [[nodiscard]] bool RowShown(int row) const {
        return manager->finishObjectParents[static_cast<size_t>(row)]->ActiveSelf();
    }
    [[nodiscard]] engine::Transform& Sign() const { return *manager->highScoreSign.Get(); }

    /// A bullet body of this damage at a world position; it overlaps what stands there.
    engine::GameObject& BulletAt(float damage, const glm::vec3& at) {
        engine::GameObject* go = tw.Instantiate(R"({"name": "Bullet", "tag": "Bullet", "components": [
            {"type": "Bullet"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        go->GetComponent<game::Bullet>()->SetDamage(damage);
        go->GetTransform().SetPosition(at);
        return *go;
    }
    /// Fires one bullet into the block and lets its contact be delivered.
    engine::GameObject& Shoot(const game::FinishObject& block, float damage) {
        engine::GameObject& bullet = BulletAt(damage, block.GetTransform().Position());
        Settle();
        return bullet;
    }
    /// A few fixed steps, so contacts of what just moved are delivered.
    void Settle() { tw.Advance(0.05f); }

    /// Active instances of the pool that are out of their queue.
    [[nodiscard]] size_t Out(game::PoolName name) const { return pools->OutCount(name); }
    [[nodiscard]] float Wallet() const { return game::Currency::Instance()->CurrentCurrency(); }
};

} // namespace finishtest
