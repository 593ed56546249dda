/*
 * Takes an enemy from bullet hit to death. A hit stops the walk and goes through Damage to
 * CheckDeath, which either starts a timer to resume the walk or calls Die. Die runs its effects
 * once, starts the routine that throws out plinko balls, credits those balls to the minigame and
 * leaves the body in place until a second timer hides it. The dead and ballsSpawned flags keep
 * later hits from repeating any of this.
 */
#include "game/enemies/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/ui/Slider.h"
#include "game/enemies/DamageTextManager.h"
#include "game/enemies/EnemyAnimController.h"
#include "game/enemies/EnemyLeftRightMovement.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/PlinkoBallObject.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(Enemy)

namespace {

constexpr engine::AnimId HitId("Hit");
constexpr engine::AnimId DieId("Die");

} // namespace

void Enemy::OnEnable() {
    if (engine::Slider* slider = healthSlider.Get()) {
        // The health at this moment becomes the full mark, so an enemy enabled again after damage
        // shows a full bar.
        slider->SetMaxValue(enemyHealth);
        slider->SetValue(enemyHealth);
    }
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (Bullet* bullet = other.GetComponent<Bullet>()) {
        // Position and damage are copied before the bullet is switched off, so nothing below
        // depends on its state afterwards.
        const glm::vec3 at = bullet->GetTransform().Position();
        const float damage = bullet->Damage();
        bullet->GetGameObject().SetActive(false);
        PoolManager::SpawnEffect(PoolName::HitFX, GetTransform().Position() + HitFxOffset);
        // Cancels the resume timer of an earlier hit, which would otherwise restart the walk
        // during this hit's pause. CheckDeath starts a new one, so each hit that is survived
        // begins the full ResumeDelay again.
        movementDispose.Dispose();
        if (EnemyLeftRightMovement* walk = enemyMovement.Get()) walk->KillMovement();
        Damage(damage);
        if (DamageTextManager* texts = DamageTextManager::Instance()) texts->GetText(at + DamageTextOffset, damage);
    }
    // Touching the player only hides the enemy: Die is not called, so there are no balls and it
    // does not count as dead.
    if (other.GetGameObject().CompareTag("Player")) GetGameObject().SetActive(false);
}

void Enemy::Damage(float damage) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(HitId, "Hit");
    // A damage that is not a number would leave the enemy unkillable.
    if (!std::isnan(damage)) enemyHealth -= damage;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::HitSound);
    // Health 5 with damage 8 gives -3, stored as 0, which CheckDeath takes as death. Negative
    // damage heals, up to MaxHealth. A health that is not a number must become 0 here, since it
    // would pass through the clamp and never compare as <= 0.
    enemyHealth = std::isnan(enemyHealth) ? 0.0f : std::clamp(enemyHealth, 0.0f, MaxHealth);
    if (engine::Slider* slider = healthSlider.Get()) slider->SetValue(enemyHealth);
    CheckDeath();
}

void Enemy::CheckDeath() {
    if (enemyHealth <= 0.0f) {
        Die();
        return;
    }
    // An enemy that is inactive or disabled gets no resume timer, just as a running one ends on
    // disable.
    if (!GetGameObject().ActiveInHierarchy() || !IsEnabled()) return;
    movementDispose = engine::Observable::Timer(ResumeDelay).TakeUntilDisable(*this).Subscribe([this] {
        if (EnemyLeftRightMovement* walk = enemyMovement.Get()) walk->LeftRightMove();
    });
}

void Enemy::Die() {
    // Hits that arrive with the fatal one, in the same step, must not kill it again.
    if (dead) return;
    dead = true;
    if (engine::Collider* c = baseCollider.Get()) c->SetEnabled(false);
    // Called while the enemy is still active and enabled, which SpawnBalls requires before it
    // starts its routine.
    SpawnBalls();
    if (EnemyLeftRightMovement* walk = enemyMovement.Get()) walk->KillMovement();
    if (engine::Slider* slider = healthSlider.Get()) slider->GetGameObject().SetActive(false);
    // One position serves both the death effect and the ball text, each with its own offset.
    const glm::vec3 at = GetTransform().Position();
    PoolManager::SpawnEffect(PoolName::EnemyDieFX, at + DieFxOffset);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DieId, "Die");
    if (engine::Collider* own = GetGameObject().GetComponent<engine::Collider>()) own->SetEnabled(false);
    // A dead enemy shoots no more, even when the minigame ends later.
    if (EnemyAnimController* attack = GetGameObject().GetComponentInChildren<EnemyAnimController>())
        attack->StopAttack();
    // The body stays active for CorpseSeconds, which leaves time for the death animation; the
    // timer needs an active, enabled owner.
    if (GetGameObject().ActiveInHierarchy() && IsEnabled())
        corpseTimer = engine::Observable::Timer(CorpseSeconds).TakeUntilDisable(*this).Subscribe([this] {
            GetGameObject().SetActive(false);
        });
    // The whole ballAmount is credited at once, however many ball objects the pool manages to
    // supply.
    if (MinigameManager* minigames = MinigameManager::Instance())
        minigames->extraPlinkoObject += ballAmount;
    else
        engine::Log::Warning("Enemy \"" + GetTransform().Path() + "\": no MinigameManager in the scene, so its " +
                                 std::to_string(ballAmount) + " balls go to no plinko game.",
                             this);
    if (DamageTextManager* texts = DamageTextManager::Instance())
        texts->GetBallText(at + BallTextOffset, static_cast<float>(ballAmount));
}

void Enemy::SpawnBalls() {
    if (ballsSpawned) return;
    ballsSpawned = true;
    // Ends whatever routines this component still runs, so it must come before the ball routine is
    // started.
    engine::StopAllRoutines(*this);
    if (ballAmount <= 0 || !GetGameObject().ActiveInHierarchy() || !IsEnabled()) return;
    engine::StartRoutine(*this, SpawnBallsRoutine());
}

engine::Routine Enemy::SpawnBallsRoutine() {
    for (int i = 0; i < ballAmount; ++i) {
        engine::Random& rng = engine::Rng();
        // Each axis is drawn from 0 up to BallSpread, so balls appear to one side of the enemy's
        // position, not centred on it.
        const glm::vec3 offset(rng.Range(0.0f, BallSpread.x), rng.Range(0.0f, BallSpread.y),
                               rng.Range(0.0f, BallSpread.z));
        // If the pool is missing or gives nothing, this ball is skipped but its interval is still
        // waited out.
        if (PoolManager* pool = PoolManager::Instance())
            if (engine::GameObject* go =
                    pool->GetFromPool(PoolName::PlinkoBallObject, GetTransform().Position() + offset, 0)) {
                if (PlinkoBallObject* ball = go->GetComponent<PlinkoBallObject>()) {
                    ball->ApplyExplosionForce(BallForce);
                    ball->MoveToBar();
                } else {
                    engine::Log::Error("Enemy \"" + GetTransform().Path() +
                                           "\": the pool PlinkoBallObject gave an object without a "
                                           "PlinkoBallObject; give the pool's template one.",
                                       this);
                    go->SetActive(false);
                    // The other balls come from the same pool, so the routine ends here instead of
                    // logging the same error for each one.
                    co_return;
                }
            }
        // The first ball leaves at once and the fourth after three intervals. The position is read
        // anew each turn, so balls follow an enemy that has moved.
        co_await engine::Seconds(BallInterval);
    }
}

} // namespace game
