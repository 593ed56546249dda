#pragma once
// EnemyBullet: a pooled projectile of an enemy (pools EnemyBullet and EnemyBulletVariant; templates
// tagged "EnemyBullet", which the soldiers test). It comes out of the pool harmless, showing one of
// its looks at random, and rides the enemy's hand until fired; fired, it flies straight back toward
// the squad for GameConfig::EnemyFireRange along world -z at GameConfig::BulletSpeed and goes back to
// its pool. A soldier it reaches puts it away itself.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Routine;
} // namespace engine

namespace game {

class EnemyBullet : public engine::Component {
public:
    /// Not read by what it hits: a soldier dies of any enemy bullet.
    float damage = 1.0f;
    /// Alternative looks; one, drawn at random, shows each time the bullet comes out of the pool.
    std::vector<engine::Handle<engine::GameObject>> models;
    /// The trigger the soldiers see; on only while the bullet flies.
    engine::Handle<engine::Collider> collider;
    BOOST_DESCRIBE_CLASS(EnemyBullet, (engine::Component), (damage, models, collider), (), ())

public:
    /// Collider on and a new flight (one under way is dropped).
    void FireBullet();
    /// Hides every look, then shows one drawn uniformly at random.
    void SetModel();
    void SetDamage(float value) { damage = value; }

    /// From FireBullet until the bullet is put away.
    [[nodiscard]] bool IsFlying() const { return flying; }
    /// The look shown; null without models.
    [[nodiscard]] engine::GameObject* ShownModel() const { return shown.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Flight();
    void SetCollider(bool on);

    engine::RoutineHandle flight;
    engine::Handle<engine::GameObject> shown;
    bool flying = false;
};

} // namespace game
