/*
 * Fires volleys on a countdown: while shootEnable is set, Update runs timer down, reloads it from
 * currentFireRate and calls Fire, which leads to one, two or three calls of Shoot. Shoot takes a
 * pooled object, already placed and turned, and launches its Bullet, which later deactivates
 * itself to go back. Game events start and stop the shooting and refresh the cached rate.
 */
#include "game/runner/PlayerShootHandler.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/YearManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerStats.h"
#include "game/services/PoolManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerShootHandler)

float PlayerShootHandler::ClampedRate() {
    const PlayerStats* stats = PlayerStats::Instance();
    // Used as the seconds between volleys, so smaller means faster: 0.3 becomes 0.5 and 3 becomes
    // 2.
    return std::clamp(stats ? stats->BaseRate : 0.75f, 0.5f, 2.0f);
}

void PlayerShootHandler::OnEnable() {
    published = engine::StateRegistry::Publish("PlayerShootHandler", [this](engine::StateWriter& w) {
        w.String("shootType", ShootTypeName(shootType));
        w.Float("currentFireRate", currentFireRate);
    });
    bulletsPublished = engine::StateRegistry::Publish(
        "Bullets", [](engine::StateWriter& w) { w.Int("active", Bullet::ActiveCount()); });
}

void PlayerShootHandler::OnDisable() {
    published.Reset();
    bulletsPublished.Reset();
}

void PlayerShootHandler::Start() {
    currentFireRate = ClampedRate();
    timer = currentFireRate;
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { StartFire(); });
    bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { StopShooting(); });
    bus->SubscribeEvent(GameEvent::MinigameExit, *this, [this] { StartFire(); });
    // The rate is a cached copy, so a changed BaseRate is picked up here; the countdown already
    // running keeps its old length.
    bus->SubscribeEvent(GameEvent::GateEnter, *this, [this] { currentFireRate = ClampedRate(); });
    bus->SubscribeEvent(GameEvent::GameEnd, *this, [this] { StopShooting(); });
}

void PlayerShootHandler::Update() {
    if (!shootEnable) return;
    timer -= engine::Time::DeltaTime();
    if (timer <= 0.0f) {
        // Reloaded in full, without carrying the overshoot, so a long frame fires one volley at
        // most.
        timer = currentFireRate;
        Fire();
    }
}

void PlayerShootHandler::Fire() {
    switch (shootType) {
    case ShootType::Single:
        SingleShoot();
        break;
    case ShootType::Double:
        DoubleShoot();
        break;
    case ShootType::Triple:
        TripleShoot();
        break;
    }
}

void PlayerShootHandler::SingleShoot() {
    Shoot(engine::EulerToQuat(glm::vec3(0.0f)));
}

void PlayerShootHandler::DoubleShoot() {
    const GameConfig* config = GameConfig::Instance();
    const float yaw = static_cast<float>(config ? config->BulletRotation : 1);
    // 360 - yaw mirrors the other turn: a yaw of 5 gives 355 and 5, and since Bullet applies its
    // rotation twice, the pair flies 10 degrees to either side.
    Shoot(engine::EulerToQuat(glm::vec3(0.0f, 360.0f - yaw, 0.0f)));
    Shoot(engine::EulerToQuat(glm::vec3(0.0f, yaw, 0.0f)));
}

void PlayerShootHandler::TripleShoot() {
    SingleShoot();
    DoubleShoot();
}

void PlayerShootHandler::Shoot(const glm::quat& rotation) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    YearManager* years = YearManager::Instance();
    const engine::Transform& from = firePoint ? *firePoint.Get() : GetTransform();
    engine::GameObject* item =
        pool->GetFromPool(PoolName::Bullet, from.Position(), rotation, years ? years->GetYear() : 0);
    if (!item) return;
    Bullet* bullet = item->GetComponent<Bullet>();
    if (!bullet) {
        // Without a flight nothing would ever put it back.
        item->SetActive(false);
        return;
    }
    // Placed bullets that never flew would stand on the track for good: they fly like the soldiers'.
    const PlayerStats* stats = PlayerStats::Instance();
    // The type must be set before FireBullet, which reads it to choose the spin; with this type
    // and index 0, ShouldRotate is false in every era.
    bullet->SetBulletType(PoolName::Bullet);
    bullet->SetDamage(stats ? stats->GetTotalDamage() : 1.0f);
    bullet->FireBullet(0);
}

} // namespace game
