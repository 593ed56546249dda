/*
 * Turns attack clips into shots. Game events set one animator flag through SetAttackAnim, the clip
 * it starts raises animation events, and those take pooled bullets and fire them. currentBullet
 * links the steps of a throw: BulletSpawn fills it, and Throw launches what it finds there. The
 * handle may outlast this enemy's hold on the bullet, so Throw and ReleaseHeldBullet first ask
 * IsHeldHere. StopAttack latches stopped, which blocks later requests to turn the attack on.
 */
#include "game/enemies/EnemyAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/enemies/EnemyBullet.h"
#include "game/services/PoolManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(EnemyAnimController)

namespace {

constexpr engine::AnimId FireId("Fire");
constexpr engine::AnimId ShootId("Shoot");
constexpr engine::AnimId RateId("Rate");
// glm takes w first, so this is the identity rotation.
constexpr glm::quat Unturned(1.0f, 0.0f, 0.0f, 0.0f);

} // namespace

void EnemyAnimController::Awake() {
    RegisterEvents();
}

void EnemyAnimController::RegisterEvents() {
    engine::Animator* a = animator.Get();
    // handlersOn remembers the animator already served, so a repeated call does not register the
    // three handlers on it again.
    if (!a || handlersOn == animator) return;
    if (&a->GetGameObject() != &GetGameObject()) {
        engine::Log::Error("EnemyAnimController \"" + GetTransform().Path() + "\": its animator sits on \"" +
                               a->GetTransform().Path() +
                               "\"; the attack clips' events reach only components of the animator's own "
                               "object, so put both on one object.",
                           this);
        return;
    }
    // Registering allocates: once per enemy, never per shot.
    a->AddEventHandler("BulletSpawn", *this, &EnemyAnimController::BulletSpawn);
    a->AddEventHandler("Throw", *this, &EnemyAnimController::Throw);
    a->AddEventHandler("InstantlyFire", *this, &EnemyAnimController::InstantlyFire);
    handlersOn = animator;
}

void EnemyAnimController::Start() {
    if (!animator)
        engine::Log::Error("EnemyAnimController \"" + GetTransform().Path() +
                               "\": animator is not set; name the enemy's Animator, or it never attacks.",
                           this);
    // The enemy starts idle, and the attack waits for one of the events below. Without an
    // EventManager nothing here turns it on.
    SetAttackAnim(false);
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { SetAttackAnim(true); });
    // Still called after the enemy has died; the stopped check in SetAttackAnim is what keeps a
    // dead enemy from resuming when the minigame ends.
    bus->SubscribeEvent(GameEvent::MinigameExit, *this, [this] { SetAttackAnim(true); });
    bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { SetAttackAnim(false); });
    bus->SubscribeEvent(GameEvent::GameWon, *this, [this] { SetAttackAnim(false); });
}

void EnemyAnimController::SetAttackAnim(bool state) {
    // Only switching on is refused. Switching off always goes through, so the flags can still be
    // cleared after StopAttack.
    if (state && stopped) return;
    if (throwerEnemy) {
        // The unused flag is cleared first, so this call does not leave both flags set even if
        // throwerEnemy has changed since the last one.
        FireAnim(false);
        ThrowAnimation(state);
    } else {
        ThrowAnimation(false);
        FireAnim(state);
    }
}

void EnemyAnimController::FireAnim(bool state) {
    if (engine::Animator* a = animator.Get()) a->SetBool(FireId, state, "Fire");
}

void EnemyAnimController::ThrowAnimation(bool state) {
    if (engine::Animator* a = animator.Get()) a->SetBool(ShootId, state, "Shoot");
}

void EnemyAnimController::SetRate(float rate) {
    if (engine::Animator* a = animator.Get()) a->SetFloat(RateId, rate, "Rate");
}

// Affects only a bullet still in the hand; one already launched flies on and ends its own flight.
void EnemyAnimController::StopAttack() {
    SetAttackAnim(false);
    stopped = true;
    ReleaseHeldBullet();
}

PoolName EnemyAnimController::BulletPool() const {
    return throwerEnemy ? PoolName::EnemyBullet : PoolName::EnemyBulletVariant;
}

EnemyBullet* EnemyAnimController::CurrentBullet() const {
    return currentBullet.Get();
}

engine::Transform& EnemyAnimController::SpawnPoint() const {
    // Falls back to the enemy's own transform. IsHeldHere compares parents with this same result,
    // so changing bulletSpawnParent while a bullet is held makes that bullet count as no longer
    // held.
    return bulletSpawnParent ? *bulletSpawnParent.Get() : GetTransform();
}

// Gives null without a pool, an item or an EnemyBullet on the item, so callers must check.
// Parented, the bullet follows the hand until launched; otherwise it only appears at the hand's
// position.
EnemyBullet* EnemyAnimController::TakeBullet(bool parented) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    engine::Transform& at = SpawnPoint();
    const PoolName name = BulletPool();
    engine::GameObject* item = parented ? pool->GetFromPool(name, at.Position(), Unturned, &at.GetGameObject(),
                                                            bulletVariant)
                                        : pool->GetFromPool(name, at.Position(), Unturned, nullptr, bulletVariant);
    if (!item) return nullptr;
    EnemyBullet* bullet = item->GetComponent<EnemyBullet>();
    if (!bullet) {
        engine::Log::Error("EnemyAnimController \"" + GetTransform().Path() + "\": the pool " +
                               std::string(PoolNameText(name)) + " gave \"" + item->GetName() +
                               "\", which has no EnemyBullet; give the pool's templates one.",
                           this);
        // Switched off because the callers get null and could neither fire it nor put it away.
        item->SetActive(false);
        return nullptr;
    }
    return bullet;
}

bool EnemyAnimController::IsHeldHere(const EnemyBullet& bullet) const {
    // The handle outlives our use of the bullet: once put back it may be in another enemy's hand.
    return bullet.GetGameObject().ActiveInHierarchy() && bullet.GetTransform().Parent() == &SpawnPoint() &&
           !bullet.IsFlying();
}

void EnemyAnimController::ReleaseHeldBullet() {
    EnemyBullet* held = currentBullet.Get();
    if (held && IsHeldHere(*held)) held->GetGameObject().SetActive(false);
    // Cleared even when the bullet was not ours any more: then it is merely forgotten, and whoever
    // holds it now keeps it.
    currentBullet.Reset();
}

void EnemyAnimController::BulletSpawn() {
    ReleaseHeldBullet();
    // If no bullet could be taken the handle stays empty, and the clip's next Throw does nothing.
    if (EnemyBullet* bullet = TakeBullet(true)) currentBullet = bullet;
}

void EnemyAnimController::Throw() {
    EnemyBullet* bullet = currentBullet.Get();
    if (!bullet) return;
    if (!IsHeldHere(*bullet)) {
        currentBullet.Reset();
        return;
    }
    Launch(*bullet);
}

void EnemyAnimController::InstantlyFire() {
    EnemyBullet* bullet = TakeBullet(false);
    if (!bullet) return;
    currentBullet = bullet;
    Launch(*bullet);
}

void EnemyAnimController::Launch(EnemyBullet& bullet) {
    engine::Transform& t = bullet.GetTransform();
    // Detached before firing, so the enemy's walk and the hand's animation no longer carry it
    // along.
    t.SetParent(nullptr, true);
    // Flight takes its direction from the bullet's rotation, so a turn picked up from the hand
    // would bend the path away from world -z.
    t.SetRotation(Unturned);
    bullet.FireBullet();
    currentBullet.Reset();
}

} // namespace game
