#pragma once
// A small main scene for the track's tests and the player's contacts: bus, pools of plain effects and
// coins, stats, the player shooter, the money counter, sound and vibration, the red flash, and the
// player: its trigger volume is a box on the sliding root (tagged "Player") under a kinematic body.
// Track objects are built from JSON where the test needs them; `Touch` moves the player onto one.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/runner/Runner.h"
#include "game/services/Services.h"
#include "game/track/Track.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracktest {

/// A coin as the Money pool holds it: tag "Money", a Money component and a trigger to be touched.
inline const char* CoinTemplate = R"({"name": "Coin", "tag": "Money",
  "components": [{"type": "Money", "moneyCollider": ""}, {"type": "SphereCollider", "isTrigger": true}]})";

/// The floating money text: a MoneyParticle and its label on a child.
inline const char* PlusMoneyTemplate = R"({"name": "PlusMoney",
  "components": [{"type": "MoneyParticle", "moneyText": "Text"}],
  "children": [{"name": "Text", "components": [{"type": "Text3D"}]}]})";

struct Track {
    engine::test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::PoolManager* pools = nullptr;
    game::Player* player = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::PlayerStats* stats = nullptr;
    game::PlayerShootHandler* shooter = nullptr;
    game::ObstacleHitHandler* flash = nullptr;
    engine::Image* flashImage = nullptr;
    std::vector<std::string> events;

    /// `config`: extra GameConfig fields. Fire range 20, fire rate 0.75, the band materials
    /// "BandFast" and "BandSlow", and the tuning defaults otherwise (ForwardSpeed 10,
    /// PushBackDistance 3 over 0.5 s, FinishMoneyValue 50, BarObjectPieceSpeed 0.5).
    explicit Track(std::string_view config = {}) {
        // Materials come before the tuning record that names them (assets are read in path order).
        tw.AddContentFile("assets/BandFast.json", R"({"type": "Material", "name": "BandFast"})");
        tw.AddContentFile("assets/BandSlow.json", R"({"type": "Material", "name": "BandSlow"})");
        tw.AddContentFile(
            "upgrades/WheelLuck.json",
            R"({"type": "UpgradePart", "name": "WheelLuckUpgrade", "saveKey": "WheelLuckUpgrade",
                              "eventType": "WheelLuckUpgradePurchased", "defaultPrice": [100], "increasePrice": [50]})");
        std::string fields = R"("AgeMoneyValue": [150, 300, 500], "FireRange": 20, "FireRate": 0.75,
            "SpeedBandMaterials": ["BandFast", "BandSlow"])";
        if (!config.empty()) fields += ", " + std::string(config);
        gametest::AddCoreAssets(tw, fields);
        tw.AddContentFile("templates/t/Coin.json", CoinTemplate);
        tw.AddContentFile("templates/t/PlusMoney.json", PlusMoneyTemplate);
        std::string pool = R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [)";
        const char* effects[] = {"TrapFX", "HitFX", "MoneyFX", "NewEvolveFX", "SoldierPurchaseFX"};
        for (const std::string fx : effects) {
            tw.AddContentFile("templates/t/" + fx + ".json", R"({"name": ")" + fx + "\"}");
            pool += R"({"poolName": ")" + fx + R"(", "Size": 1, "Prefab": ["templates/t/)" + fx + "\"]}, ";
        }
        pool += R"({"poolName": "Money", "Size": 1, "Prefab": ["templates/t/Coin"]},
            {"poolName": "PlusMoneyFX", "Size": 1, "Prefab": ["templates/t/PlusMoney"]}]}]})";
        const std::string children = pool + R"(,
            {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade"}]},
            {"name": "Shooter", "components": [{"type": "PlayerShootHandler"}]},
            {"name": "Audio", "components": [{"type": "AudioSource"},
              {"type": "AudioManager", "audioSource": "Audio", "sfx": [{"audioType": "Money", "Clip": "coin"}]}]},
            {"name": "Haptics", "components": [{"type": "HapticManager"}]},
            {"name": "Counter", "transform": {"position": [0, 30, 60]}, "components": [{"type": "CurrencyPopup"}]},
            {"name": "Flash", "components": [{"type": "Image", "color": [1, 0, 0, 0]},
              {"type": "ObstacleHitHandler", "image": "Flash"}]},
            {"name": "Player", "tag": "Player", "components": [
              {"type": "Player", "playerMovement": "Player"},
              {"type": "PlayerMovement", "root": "Player/Root"},
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
             "children": [{"name": "Root", "tag": "Player", "components": [
               {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 1]}]}]})";
        gametest::LoadGame(tw, children);
        tw.Step();
        bus = game::EventManager::Instance();
        pools = game::PoolManager::Instance();
        player = game::Player::Instance();
        movement = player ? player->playerMovement.Get() : nullptr;
        stats = game::PlayerStats::Instance();
        shooter = game::PlayerShootHandler::Instance();
        flash = game::ObstacleHitHandler::Instance();
        flashImage = flash ? flash->image.Get() : nullptr;
    }

    /// Builds a track object from JSON at world z (x and y 0).
    engine::GameObject& Place(std::string_view json, float z) {
        engine::GameObject* go = tw.Instantiate(json);
        go->GetTransform().SetPosition({0.0f, 0.0f, z});
        return *go;
    }
    /// A track object of this tag with a 1x1x1 trigger box and the components given (JSON, comma
    /// separated, may be empty).
    engine::GameObject& PlaceTagged(std::string_view tag, float z, std::string_view components = {}) {
        std::string json = R"({"name": ")" + std::string(tag) + R"(", "tag": ")" + std::string(tag) +
                           R"(", "components": [{"type": "BoxCollider", "isTrigger": true})";
        if (!components.empty()) json += ", " + std::string(components);
        return Place(json + "]}", z);
    }
    /// A bullet body of this damage, at a world position; it overlaps what stands there.
    engine::GameObject& BulletAt(float damage, const glm::vec3& at) {
        engine::GameObject* go = tw.Instantiate(R"({"name": "Bullet", "tag": "Bullet", "components": [
            {"type": "Bullet"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        go->GetComponent<game::Bullet>()->SetDamage(damage);
        go->GetTransform().SetPosition(at);
        return *go;
    }

    /// Puts the player at world z and lets a few physics steps run.
    void Touch(float z) {
        player->GetTransform().SetPosition({0.0f, 0.0f, z});
        Settle();
    }
    /// A few fixed steps, so contacts of what just moved are delivered.
    void Settle() { tw.Advance(0.05f); }

    /// Records raises of these events, by name, in `events`.
    void Record(std::initializer_list<game::GameEvent> which) {
        for (game::GameEvent e : which)
            bus->SubscribeEvent(e, [this, e] { events.emplace_back(game::GameEventName(e)); });
    }
    /// Active objects of the pool that are out of their queue.
    [[nodiscard]] size_t Out(game::PoolName name) const { return pools->OutCount(name); }
    /// The active object of that name among the pools' instances (those left under the pool manager,
    /// as every effect and coin here is), or null. Effects are named after their pool; the coin is
    /// "Coin" and the money text "PlusMoney".
    [[nodiscard]] engine::GameObject* Taken(std::string_view name) const {
        for (engine::Transform* t : pools->GetTransform().Children())
            if (t->GetGameObject().ActiveSelf() && t->GetGameObject().GetName() == name)
                return &t->GetGameObject();
        return nullptr;
    }
    [[nodiscard]] float Wallet() const { return game::Currency::Instance()->CurrentCurrency(); }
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

} // namespace tracktest
