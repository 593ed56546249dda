#pragma once
// Bullet: a pooled projectile of the squad. A shooter takes it from a pool, sets its damage and type,
// and fires it: it grows in, flies straight ahead for the fire range read at launch
// (PlayerStats::BaseRange), and deactivates itself, which gives it back to its pool. Each step is its
// forward expressed in its own axes, so a bullet yawed by a flies at 2a (an unturned one along world
// +z, as every soldier's bullet is). Bullets do not look at what they hit: a target that finds a
// Bullet on a body entering its trigger reads Damage() and deactivates the bullet.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "game/runner/AgeModels.h"
#include "game/services/PoolName.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class Routine;
class Transform;
} // namespace engine

namespace game {

class Bullet : public engine::Component {
public:
    /// The visual root; grows from 0.1 to 1 when fired.
    engine::Handle<engine::Transform> root;
    /// The trigger that targets see; switched on when fired.
    engine::Handle<engine::Collider> collider;
    /// The looks by era index, then evolve level.
    std::vector<AgeModels> models;
    /// Damage dealt to what it hits; set by the shooter before firing.
    float damage = 1.0f;
    /// The pool it came from (CommonBullet, RareBullet, EpicBullet or Bullet); picks the spin rule.
    PoolName bulletType = PoolName::CommonBullet;
    BOOST_DESCRIBE_CLASS(Bullet, (engine::Component), (root, collider, models, damage, bulletType), (), ())

public:
    [[nodiscard]] float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    void SetBulletType(PoolName poolname) { bulletType = poolname; }

    /// Shows the current era's model for this evolve index (see modelIndex), clears its trail and
    /// decides whether it spins in flight.
    void SetModel(int evolveIndex);
    /// SetModel, collider on, grow-in over GameConfig::BulletScaleUpTime, and a new flight.
    void FireBullet(int evolveIndex);
    void DisableCollider();

    /// The evolve index of the last SetModel, clamped to the number of era entries in `models`.
    [[nodiscard]] int ModelIndex() const { return modelIndex; }
    [[nodiscard]] bool RotateAnim() const { return rotateAnim; }
    /// The model shown (the one that spins); null before the first SetModel.
    [[nodiscard]] engine::Transform* BulletRootTransform() const { return bulletRootTransform.Get(); }
    /// True from FireBullet until the bullet is deactivated.
    [[nodiscard]] bool IsFlying() const { return flying; }

    /// Whether a bullet of this era, pool and model index spins in flight.
    [[nodiscard]] static bool ShouldRotate(int era, PoolName bulletType, int modelIndex);
    /// Bullet components active in the loaded scenes, for the state dump.
    [[nodiscard]] static int ActiveCount() { return activeCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Flight();

    int modelIndex = 0;
    bool rotateAnim = false;
    bool flying = false;
    engine::Handle<engine::Transform> bulletRootTransform;
    engine::RoutineHandle flight;
    engine::TweenHandle scaleTween;

    static inline int activeCount = 0;
};

} // namespace game
