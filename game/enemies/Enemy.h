#pragma once
// Enemy: an enemy on the track, with a health bar. The squad's bullets that reach its trigger volume
// hurt it: each hit stops its walk (resumed 1.25 s after the last hit), shows the hit effect and the
// damage, and plays the hit sound. At 0 health it dies, once: colliders off, health bar hidden, its
// attack stopped, plinko balls sprayed that fly to the ball counter, its ballAmount added to the extra
// balls of the coming plinko game, "EXTRA BALL +" shown, and the body gone 3 s later. The squad
// itself running into it makes it vanish without harm to either.
//
// Health is held within 0..100 after every hit: a starting health above 100 drops to 100 on the first
// hit, while the bar keeps the starting health as its maximum.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Collider;
class Routine;
class Slider;
} // namespace engine

namespace game {

class EnemyLeftRightMovement;

class Enemy : public engine::Component {
public:
    /// The upper bound of health after a hit.
    static constexpr float MaxHealth = 100.0f;
    /// Seconds after the last hit before the walk resumes (game time).
    static constexpr float ResumeDelay = 1.25f;
    /// Seconds the dead body stays (game time).
    static constexpr float CorpseSeconds = 3.0f;
    /// Where the hit effect, the damage number (from the bullet), the death effect and the ball text
    /// appear.
    static constexpr glm::vec3 HitFxOffset{0.0f, 2.0f, 0.0f};
    static constexpr glm::vec3 DamageTextOffset{0.0f, 3.0f, 0.0f};
    static constexpr glm::vec3 DieFxOffset{0.0f, 3.0f, 0.0f};
    static constexpr glm::vec3 BallTextOffset{0.0f, 4.0f, 0.0f};
    /// The death balls: one every BallInterval seconds, each within BallSpread of the enemy (x and z
    /// 0..1.5, y 0..0.5), thrown up with BallForce.
    static constexpr float BallInterval = 0.08f;
    static constexpr glm::vec3 BallSpread{1.5f, 0.5f, 1.5f};
    static constexpr float BallForce = 0.1f;

    /// Current health; the content's value is the starting health.
    float enemyHealth = 10.0f;
    /// Plinko balls it yields when it dies.
    int ballAmount = 0;
    /// The health bar over the enemy.
    engine::Handle<engine::Slider> healthSlider;
    /// Body animation: triggers "Hit" and "Die".
    engine::Handle<engine::Animator> animator;
    /// The walk to stop and resume; may be unset for an enemy that never walks.
    engine::Handle<EnemyLeftRightMovement> enemyMovement;
    /// Switched off at death.
    engine::Handle<engine::Collider> baseCollider;
    BOOST_DESCRIBE_CLASS(Enemy, (engine::Component),
                         (enemyHealth, ballAmount, healthSlider, animator, enemyMovement, baseCollider), (),
                         ())

public:
    /// Trigger "Hit", health down by damage (held within 0..100), the bar follows, then CheckDeath.
    void Damage(float damage);
    /// Dies at 0 health (once); otherwise schedules the walk's resume.
    void CheckDeath();
    /// Sprays ballAmount plinko balls, one every BallInterval; only the first call acts.
    void SpawnBalls();

    [[nodiscard]] bool IsDead() const { return dead; }
    [[nodiscard]] bool BallsSpawned() const { return ballsSpawned; }
    /// A walk resume is pending (the enemy was hit less than ResumeDelay ago).
    [[nodiscard]] bool IsResumePending() const { return movementDispose.IsActive(); }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    void Die();
    engine::Routine SpawnBallsRoutine();

    engine::Subscription movementDispose;
    engine::Subscription corpseTimer;
    bool ballsSpawned = false;
    bool dead = false;
};

} // namespace game
