/*
 * Drives one soldier model's animator and turns its animation events into bullets.
 * ToggleRunShootAnimation starts a timer that raises the shooting flag after a random wait. The
 * events then either put a bullet on the weapon and launch it later, or launch one at once. The
 * bullet last taken stays in currentBullet, but the pool may have reused it since, so IsHeldHere
 * is asked before a held bullet is launched or put away.
 */
#include "game/runner/SoldierAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/random/Random.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/services/PoolManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierAnimator)

namespace {

constexpr engine::AnimId RunShootId("RunShoot");
constexpr engine::AnimId SimpleRunningId("SimpleRunning");
constexpr engine::AnimId RateId("Rate");
constexpr engine::AnimId DieId("Die");
constexpr engine::AnimId IdleId("Idle");

} // namespace

void SoldierAnimator::Awake() {
    SetAnimator();
}

engine::Animator* SoldierAnimator::GetAnimator() const {
    return animator.Get();
}

Bullet* SoldierAnimator::CurrentBullet() const {
    return currentBullet.Get();
}

void SoldierAnimator::SetAnimator() {
    animator = GetGameObject().GetComponent<engine::Animator>();
    engine::Animator* a = animator.Get();
    // SetAnimator is called from Awake and again by Soldier on enable and on each model change.
    // Without this check the handlers would be added each time, and one event could spawn several
    // bullets.
    if (!a || handlersOn == animator) return;
    // Registering allocates: once per model, never per shot.
    a->AddEventHandler("SpawnBulletAnimEvent", *this, &SoldierAnimator::SpawnBulletAnimEvent);
    a->AddEventHandler("FireBulletAnimEvent", *this, &SoldierAnimator::FireBulletAnimEvent);
    a->AddEventHandler("InstantlyFireAnimEvent", *this, &SoldierAnimator::InstantlyFireAnimEvent);
    handlersOn = animator;
}

void SoldierAnimator::SetRate() {
    // A BaseRate of 2.4 reaches the animator as 2; with no PlayerStats the rate is 0.75.
    const PlayerStats* stats = PlayerStats::Instance();
    if (engine::Animator* a = animator.Get())
        a->SetFloat(RateId, std::clamp(stats ? stats->BaseRate : 0.75f, 0.5f, 2.0f), "Rate");
}

void SoldierAnimator::SetSimpleRunning(bool state) {
    if (engine::Animator* a = animator.Get()) a->SetBool(SimpleRunningId, state, "SimpleRunning");
}

void SoldierAnimator::ToggleRunShootAnimation(bool state) {
    SetRate();
    SetSimpleRunning(true);
    // Any earlier timer is stopped, so switching on twice leaves one running. Until its first Hit
    // the soldier shows the plain run set above.
    engine::StopAllRoutines(*this);
    if (state) {
        if (GetGameObject().ActiveInHierarchy() && IsEnabled()) engine::StartRoutine(*this, HitTimer());
        return;
    }
    if (engine::Animator* a = animator.Get()) a->SetBool(RunShootId, false, "RunShoot");
    // Undoes the running flag raised at the top, leaving both flags off.
    SetSimpleRunning(false);
    // A bullet taken onto the weapon whose clip was cut off would be carried there for good.
    ReleaseHeldBullet();
}

engine::Routine SoldierAnimator::HitTimer() {
    for (;;) {
        // The random wait keeps soldiers switched on together from shooting in step. The loop goes
        // on after the first Hit, so a shooting flag cleared elsewhere comes back within about a
        // second.
        co_await engine::Seconds(engine::Rng().Range(0.0f, 1.0f));
        Hit();
    }
}

void SoldierAnimator::Hit() {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(RunShootId, true, "RunShoot");
        a->SetBool(SimpleRunningId, false, "SimpleRunning");
    }
}

void SoldierAnimator::Die() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DieId, "Die");
}

void SoldierAnimator::ToggleAnimator(bool state) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(state);
}

void SoldierAnimator::PlayIdle() {
    if (engine::Animator* a = animator.Get()) {
        // Layers 1 and 0 are both restarted, since one left alone would go on with its old clip.
        a->Play(IdleId, 1, 0.0f, "Idle");
        a->Play(IdleId, 0, 0.0f, "Idle");
    }
}

PoolName SoldierAnimator::GetBulletPoolName() const {
    const Soldier* owner = soldier.Get();
    const int kind = owner ? static_cast<int>(owner->GetSoldierType()) : -1;
    // Kinds 0 to 2 are added to CommonBullet, so those three pools must stay consecutive and in
    // the order of SoldierType. A model without an owning soldier gets -1 and falls back to the
    // plain Bullet pool.
    if (kind >= 0 && kind <= 2) return static_cast<PoolName>(static_cast<int>(PoolName::CommonBullet) + kind);
    return PoolName::Bullet;
}

int SoldierAnimator::ModelIndex() const {
    const Soldier* owner = soldier.Get();
    return owner ? owner->GetModelIndex() : 0;
}

// A null parent gives a bullet free in the world, as instant fire needs; otherwise it hangs on the
// given transform. Null comes back when there is no pool, no item or no Bullet on the item.
Bullet* SoldierAnimator::TakeBullet(engine::Transform* parent) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    const engine::Transform& from = bulletSpawnPos ? *bulletSpawnPos.Get() : GetTransform();
    const PoolName poolName = GetBulletPoolName();
    // Always the parenting form: a bullet last held on some other soldier's weapon must not stay there.
    engine::GameObject* item = pool->GetFromPool(poolName, from.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                 parent ? &parent->GetGameObject() : nullptr, 0);
    if (!item) return nullptr;
    Bullet* bullet = item->GetComponent<Bullet>();
    if (!bullet) {
        // The item is already out of the pool, so it is deactivated and not left standing in the
        // scene.
        item->SetActive(false);
        return nullptr;
    }
    currentBullet = bullet;
    bullet->SetBulletType(poolName);
    return bullet;
}

bool SoldierAnimator::IsHeldHere(const Bullet& bullet) const {
    // The handle outlives our use of the bullet: once put back it may be on another soldier's weapon.
    const engine::Transform* holder = bulletSpawnPos ? bulletSpawnPos.Get() : &GetTransform();
    // Each test rules out one case: the bullet was put away, it hangs on another holder, or it has
    // been launched.
    return bullet.GetGameObject().ActiveInHierarchy() && bullet.GetTransform().Parent() == holder &&
           !bullet.IsFlying();
}

void SoldierAnimator::ReleaseHeldBullet() {
    Bullet* held = currentBullet.Get();
    if (held && IsHeldHere(*held)) held->GetGameObject().SetActive(false);
    // The handle is cleared even when the bullet was not held here; such a bullet is left
    // untouched because it may be in use elsewhere.
    currentBullet.Reset();
}

void SoldierAnimator::SpawnBulletAnimEvent() {
    // If the last clip broke off before its fire event, its bullet is still on the weapon. It must
    // go before TakeBullet overwrites the only handle to it.
    ReleaseHeldBullet();
    if (Bullet* bullet = TakeBullet(bulletSpawnPos ? bulletSpawnPos.Get() : &GetTransform()))
        bullet->SetModel(ModelIndex());
}

void SoldierAnimator::FireBulletAnimEvent() {
    Bullet* bullet = currentBullet.Get();
    if (!bullet || !IsHeldHere(*bullet)) return;
    engine::Transform& t = bullet->GetTransform();
    // Detached before launch so the soldier's movement no longer carries it. The rotation is then
    // reset, because the bullet would keep the tilt of the weapon.
    t.SetParent(nullptr, true);
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Soldier* owner = soldier.Get();
    // Damage is read at launch, so an evolve level gained since the bullet was spawned still
    // counts. Without an owner the bullet keeps its own damage.
    bullet->SetDamage(owner ? owner->GetDamage() : bullet->Damage());
    bullet->FireBullet(ModelIndex());
}

void SoldierAnimator::InstantlyFireAnimEvent() {
    // Taken without a parent, so the detaching and turning of FireBulletAnimEvent are not needed.
    Bullet* bullet = TakeBullet(nullptr);
    if (!bullet) return;
    const Soldier* owner = soldier.Get();
    bullet->SetDamage(owner ? owner->GetDamage() : bullet->Damage());
    bullet->FireBullet(ModelIndex());
}

void SoldierAnimator::OnDisable() {
    // Ends the hit timer, so a model put away does not go on raising the shooting flag.
    engine::StopAllRoutines(*this);
}

} // namespace game
