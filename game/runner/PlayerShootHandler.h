#pragma once
// PlayerShootHandler: the player-level shooter (a SceneSingleton). Once the run starts it fires the
// current pattern every currentFireRate seconds from firePoint, with bullets of the pool Bullet whose
// variant is the era. Its bullets fly like the soldiers' (damage PlayerStats::GetTotalDamage(), the
// era's first model), so double- and triple-shot gates show. Shooting pauses in the minigame and
// stops when the run ends; the timer is not reset by a pause.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "game/runner/ShootType.h"

#include <boost/describe/class.hpp>

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace game {

class PlayerShootHandler : public engine::SceneSingleton<PlayerShootHandler> {
public:
    /// The pattern; double-shot and triple-shot gates and gift boxes write it.
    ShootType shootType = ShootType::Single;
    /// Where the bullets appear; the shooter's own object when unset.
    engine::Handle<engine::Transform> firePoint;
    BOOST_DESCRIBE_CLASS(PlayerShootHandler, (engine::SceneSingleton<PlayerShootHandler>),
                         (shootType, firePoint), (), ())

public:
    void StartFire() { shootEnable = true; }
    void StopShooting() { shootEnable = false; }
    void ChangeShootingType(ShootType type) { shootType = type; }
    /// One shot of the current pattern.
    void Fire();

    /// Seconds between shots: PlayerStats::BaseRate clamped to 0.5..2, refreshed at each gate.
    [[nodiscard]] float CurrentFireRate() const { return currentFireRate; }
    /// Seconds left until the next shot.
    [[nodiscard]] float Timer() const { return timer; }
    [[nodiscard]] bool ShootEnable() const { return shootEnable; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SingleShoot();
    void DoubleShoot();
    void TripleShoot();
    void Shoot(const glm::quat& rotation);
    static float ClampedRate();

    float currentFireRate = 0.5f;
    float timer = 0.5f;
    bool shootEnable = false;
    engine::StatePublication published;
    engine::StatePublication bulletsPublished;
};

} // namespace game
