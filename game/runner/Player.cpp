/*
 * Sorts the bodies that enter or leave the player's trigger volume by tag or component and passes
 * the result to other singletons and to PlayerMovement. An entering body is offered to five
 * handlers in turn, and each ignores what is not its own. Obstacles and enemy bullets share
 * isObstacleHit: PushBack raises it, the end of its tween lowers it, and PlayerMovement skips its
 * frames in between. Singletons that are absent are skipped, and where a tuning value is needed a
 * fallback stands in.
 */
#include "game/runner/Player.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"
#include "game/track/MoneyParticle.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleHitHandler.h"
#include "game/track/SpeedObstacle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player)

void Player::OnEnable() {
    published = engine::StateRegistry::Publish("Player", [this](engine::StateWriter& w) {
        w.Bool("isObstacleHit", isObstacleHit);
        w.Bool("IsGameStarted", IsGameStarted);
    });
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    // OnEnable subscribes again each time, so these subscriptions end at disable; otherwise a
    // re-enabled player would spawn the purchase effect twice for one event.
    bus->SubscribeEvent(
        GameEvent::GameStart, *this, [this] { IsGameStarted = true; }, EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::WheelLuckUpgradePurchased, *this,
        [this] { PoolManager::SpawnEffect(PoolName::SoldierPurchaseFX, GetTransform().Position()); },
        EventManager::Lifetime::UntilDisable);
}

void Player::OnDisable() {
    published.Reset();
}

void Player::OnTriggerEnter(engine::Collider& other) {
    // A push-back started here does not stop the later handlers, because none of them tests
    // isObstacleHit.
    ObstacleHit(other);
    MinigameHit(other);
    OnSpeedObstacle(other);
    ReachedFinish(other);
    YearGate(other);
}

void Player::OnTriggerExit(engine::Collider& other) {
    SpeedObstacleExit(other);
}

void Player::ObstacleHit(engine::Collider& other) {
    if (isObstacleHit) return;
    engine::GameObject& body = other.GetGameObject();
    // The part is lost whatever the tag; only the tag pushes back.
    if (Obstacle* obstacle = body.GetComponent<Obstacle>()) obstacle->ObstacleHit();
    if (body.CompareTag("Obstacle")) PushBack(other);
}

void Player::MinigameHit(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Minigame")) return;
    other.SetEnabled(false);
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::MinigameEnter);
}

void Player::OnSpeedObstacle(engine::Collider& other) {
    engine::GameObject& body = other.GetGameObject();
    if (!body.CompareTag("SpeedObstacle")) return;
    const SpeedObstacle* band = body.GetComponent<SpeedObstacle>();
    if (!band) {
        engine::Log::Warning("Player: '" + body.GetName() +
                                 "' is tagged SpeedObstacle but has no SpeedObstacle component, so it "
                                 "changes no speed; add one or change the tag.",
                             &body);
        return;
    }
    // Added, not assigned: at speed 5 a band of 3 gives 8, and a negative band slows the squad.
    if (PlayerMovement* movement = playerMovement.Get()) movement->UpdateSpeed(band->speed);
}

void Player::ReachedFinish(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Finish")) return;
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::ReachedFinish);
}

void Player::YearGate(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("YearGate")) return;
    // Each singleton is tested on its own, so a scene without an event bus still ends the run as
    // won.
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::NextYear);
    if (GameManager* manager = GameManager::Instance()) manager->WinGame();
}

void Player::SpeedObstacleExit(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("SpeedObstacle")) return;
    // Goes back to ForwardSpeed instead of subtracting the band's speed, so leaving needs neither
    // the band's component nor its value.
    if (PlayerMovement* movement = playerMovement.Get()) movement->ResetSpeed();
}

void Player::EnemyBulletHit(engine::Collider& other) {
    if (!isObstacleHit) PushBack(other);
}

void Player::PushBack(engine::Collider& other) {
    if (ObstacleHitHandler* flash = ObstacleHitHandler::Instance()) flash->OnObstacleHit();
    engine::Transform& self = GetTransform();
    const glm::vec3 start = self.Position();
    PoolManager::SpawnEffect(PoolName::HitFX, other.GetTransform().Position());
    const GameConfig* config = GameConfig::Instance();
    const float distance = config ? config->PushBackDistance : 3.0f;
    const float duration = config ? config->PushBackDuration : 0.5f;
    // Only one tween may drive this transform, so a leftover one is stopped before the next
    // starts.
    pushBack.Kill();
    // With the fallback values, a hit at z = 50 slides the player to z = 47 in half a second.
    pushBack = engine::Tween::Move(self, start + glm::vec3(0.0f, 0.0f, -1.0f) * distance, duration)
                   .OnComplete([this] { isObstacleHit = false; });
    // Stays up until OnComplete; PlayerMovement tests it each frame, so forward steps do not fight
    // the tween over the position.
    isObstacleHit = true;
}

void Player::FinishHit(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("FinishObject")) return;
    if (GameManager* manager = GameManager::Instance()) manager->WinGame();
}

void Player::OnTakeMoney(engine::Collider& other) {
    engine::GameObject& body = other.GetGameObject();
    if (!body.CompareTag("Money")) return;
    const GameConfig* config = GameConfig::Instance();
    const float amount = config ? config->FinishMoneyValue : 0.0f;
    // Read once, up front, because both the text and the pickup effect are placed from it.
    const glm::vec3 at = body.GetTransform().Position();
    // A missing pool, object or component costs only the floating text; the payment below still
    // happens.
    if (PoolManager* pool = PoolManager::Instance())
        if (engine::GameObject* fx =
                pool->GetFromPool(PoolName::PlusMoneyFX, at + glm::vec3(0.0f, PlusMoneyHeight, 0.0f), 0))
            if (MoneyParticle* particle = fx->GetComponent<MoneyParticle>()) particle->SetMoneyText(amount);
    if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(amount);
    body.SetActive(false);
    PoolManager::SpawnEffect(PoolName::MoneyFX, at);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Money);
}

} // namespace game
