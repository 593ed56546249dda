#pragma once
// SoldierAnimator: on each model of a soldier; drives the model's animation state machine and fires
// the soldier's bullets from the shooting clip's events. While shooting is on, a hit timer switches
// the model into running-and-shooting after a random 0..1 s, so a squad does not shoot in lockstep;
// the clip's pace follows "Rate" (the clamped fire-rate stat).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Animator;
class Routine;
class Transform;
} // namespace engine

namespace game {

class Bullet;
class Soldier;
enum class PoolName : int;

class SoldierAnimator : public engine::Component {
public:
    /// The owning soldier.
    engine::Handle<Soldier> soldier;
    /// Where bullets appear (the weapon's muzzle).
    engine::Handle<engine::Transform> bulletSpawnPos;
    BOOST_DESCRIBE_CLASS(SoldierAnimator, (engine::Component), (soldier, bulletSpawnPos), (), ())

public:
    /// Takes the animation state machine of its own object.
    void SetAnimator();
    /// "Rate" := PlayerStats::BaseRate clamped to 0.5..2.
    void SetRate();
    void SetSimpleRunning(bool state);
    /// Restarts the shooting: on starts the hit timer; off stops it and clears both running flags.
    void ToggleRunShootAnimation(bool state);
    /// Running and shooting.
    void Hit();
    /// The death animation.
    void Die();
    void ToggleAnimator(bool state);
    /// "Idle" at once on layer 1, then on layer 0.
    void PlayIdle();
    /// CommonBullet, RareBullet or EpicBullet for the soldier's kind; Bullet for any other value.
    [[nodiscard]] PoolName GetBulletPoolName() const;

    // Animation events of the shooting clips.
    /// Takes a bullet onto the weapon, where it follows the weapon until fired.
    void SpawnBulletAnimEvent();
    /// Fires the bullet held on the weapon, if it is still there.
    void FireBulletAnimEvent();
    /// Takes a bullet and fires it at once.
    void InstantlyFireAnimEvent();

    [[nodiscard]] engine::Animator* GetAnimator() const;
    /// The bullet last taken for this soldier (may have been put back since).
    [[nodiscard]] Bullet* CurrentBullet() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine HitTimer();
    Bullet* TakeBullet(engine::Transform* parent);
    void ReleaseHeldBullet();
    [[nodiscard]] bool IsHeldHere(const Bullet& bullet) const;
    [[nodiscard]] int ModelIndex() const;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Animator> handlersOn; // the animator our event handlers are registered on
    engine::Handle<Bullet> currentBullet;
};

} // namespace game
