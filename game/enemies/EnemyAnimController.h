#pragma once
// EnemyAnimController: an enemy's attack. Its attack clip runs from GameStart to GameWon and pauses
// during the minigame; the clip's events take enemy bullets from the pool and fire them. A thrower
// (a slinger) plays "Shoot": it takes a stone into its hand (BulletSpawn) and lets it go (Throw), from
// the pool EnemyBullet; any other enemy plays "Fire" and shoots at once (InstantlyFire), from the pool
// EnemyBulletVariant. Once its enemy has died the attack stays off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class EnemyBullet;
enum class PoolName : int;

class EnemyAnimController : public engine::Component {
public:
    /// Throws (flag "Shoot", pool EnemyBullet) rather than fires (flag "Fire", pool EnemyBulletVariant).
    bool throwerEnemy = false;
    /// The attack clips' state machine; its events reach this component.
    engine::Handle<engine::Animator> animator;
    /// Where bullets appear and are held (the hand or the muzzle).
    engine::Handle<engine::Transform> bulletSpawnParent;
    /// Which of the pool's templates this enemy shoots (the era's projectile look); clamped by the pool.
    int bulletVariant = 0;
    BOOST_DESCRIBE_CLASS(EnemyAnimController, (engine::Component),
                         (throwerEnemy, animator, bulletSpawnParent, bulletVariant), (), ())

public:
    /// A thrower: "Fire" off and "Shoot" := state; any other enemy: "Shoot" off and "Fire" := state.
    /// Turning it on does nothing once StopAttack has been called.
    void SetAttackAnim(bool state);
    void FireAnim(bool state);
    void ThrowAnimation(bool state);
    /// The attack clips' pace (number "Rate").
    void SetRate(float rate);
    /// The enemy has died: attack off for good, and a stone still in the hand is put away.
    void StopAttack();

    // Animation events of the attack clips.
    /// Takes a bullet into the hand (a bullet still held there is put away first).
    void BulletSpawn();
    /// Lets the held bullet go toward the squad; nothing when none is held.
    void Throw();
    /// Takes a bullet at the hand and lets it go at once.
    void InstantlyFire();

    /// The pool this enemy shoots from.
    [[nodiscard]] PoolName BulletPool() const;
    /// The bullet held or last let go (it may have been put back since).
    [[nodiscard]] EnemyBullet* CurrentBullet() const;
    [[nodiscard]] bool IsStopped() const { return stopped; }

protected:
    void Awake() override;
    void Start() override;

private:
    void RegisterEvents();
    EnemyBullet* TakeBullet(bool parented);
    void Launch(EnemyBullet& bullet);
    void ReleaseHeldBullet();
    [[nodiscard]] bool IsHeldHere(const EnemyBullet& bullet) const;
    [[nodiscard]] engine::Transform& SpawnPoint() const;

    engine::Handle<EnemyBullet> currentBullet;
    engine::Handle<engine::Animator> handlersOn; // the animator our event handlers are registered on
    bool stopped = false;
};

} // namespace game
