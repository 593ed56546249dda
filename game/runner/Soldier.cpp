#include "game/runner/Soldier.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/runner/Player.h"
#include "game/runner/SoldierAnimator.h"
#include "game/runner/SoldierManager.h"
#include "game/services/PoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Soldier)

namespace {

constexpr float CorpseSeconds = 3.0f;

} // namespace

const AgeModels* Soldier::CurrentEra() const {
    return CurrentEraModels(soldierModels, *this, "Soldier");
}

void Soldier::OnEnable() {
    isDead = false;
    canTakeDamage = false;
    evolveValue = 0;
    soldierAnimator.Reset();
    if (const AgeModels* era = CurrentEra())
        if (engine::GameObject* model = era->GetActiveModel(0))
            soldierAnimator = model->GetComponent<SoldierAnimator>();
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetAnimator();
}

void Soldier::Start() {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    // Pooled soldiers keep these subscriptions while they wait in the pool; only soldiers in play
    // evolve or show effects.
    bus->SubscribeEvent(GameEvent::AllSoldiersEvolve, *this, [this] {
        if (GetGameObject().ActiveInHierarchy()) IncreaseEvolveValue();
    });
    bus->SubscribeEvent(GameEvent::SoldierEvolveUpgradePurchased, *this, [this] {
        if (GetGameObject().ActiveInHierarchy())
            PoolManager::SpawnEffect(PoolName::NewEvolveFX, GetTransform().Position());
    });
    bus->SubscribeEvent(GameEvent::GateEnter, *this, [this] {
        if (GetGameObject().ActiveInHierarchy()) SetFireRate();
    });
}

void Soldier::SetEvolveValue(int value) {
    evolveValue = value;
    const AgeModels* era = CurrentEra();
    modelIndex = era ? era->ClampIndex(evolveValue) : 0;
    SetModel();
}

void Soldier::IncreaseEvolveValue() {
    ++evolveValue;
    const AgeModels* era = CurrentEra();
    modelIndex = era ? era->ClampIndex(evolveValue) : 0;
    SetModel();
    PoolManager::SpawnEffect(PoolName::NewSoldierFX, GetTransform().Position());
}

void Soldier::SetModel() {
    DisableAllEras(soldierModels);
    const AgeModels* era = CurrentEra();
    if (!era) {
        engine::Log::Error("Soldier '" + GetGameObject().GetName() +
                               "': the field soldierModels is empty; give it one AgeModels entry per era.",
                           this);
        return;
    }
    engine::GameObject* model = era->GetActiveModel(modelIndex);
    if (!model) return;
    model->SetActive(true);
    soldierAnimator = model->GetComponent<SoldierAnimator>();
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetAnimator();
}

SoldierAnimator* Soldier::GetSoldierAnimator() const {
    return soldierAnimator.Get();
}

float Soldier::GetDamage() const {
    return baseDamage + damageIncreaseValue * static_cast<float>(evolveValue);
}

void Soldier::SetFireRate() {
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetRate();
}

void Soldier::ToggleRunShoot(bool isActive) {
    if (SoldierAnimator* a = soldierAnimator.Get()) a->ToggleRunShootAnimation(isActive);
}

void Soldier::Die() {
    if (isDead) return;
    isDead = true;
    DisableSoldier();
}

void Soldier::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.GetGameObject();
    if (body.CompareTag("FinishObject") && !isDead) {
        isDead = true;
        DisableSoldier();
    }
    if (body.CompareTag("EnemyBullet") && canTakeDamage) {
        const SoldierManager* squad = SoldierManager::Instance();
        const bool last = !squad || squad->GetActiveSoldierCount() < 2;
        // The last soldier is never shot down: the squad is pushed back for it instead.
        if (last) {
            if (Player* player = Player::Instance()) player->EnemyBulletHit(other);
        } else if (!isDead) {
            isDead = true;
            DisableSoldier();
        }
        body.SetActive(false);
    }
}

void Soldier::DisableSoldier() {
    // Out of the squad now: its body no longer stops enemy bullets meant for the squad.
    canTakeDamage = false;
    if (SoldierAnimator* a = soldierAnimator.Get()) {
        a->ToggleRunShootAnimation(false);
        a->Die();
    }
    if (SoldierManager* squad = SoldierManager::Instance()) squad->RemoveSoldier(*this);
    engine::StopRoutine(*this, dying);
    if (GetGameObject().ActiveInHierarchy() && IsEnabled())
        dying = engine::StartRoutine(*this, DeactivateLater());
}

engine::Routine Soldier::DeactivateLater() {
    co_await engine::RealSeconds(CorpseSeconds);
    dying.Reset();
    GetGameObject().SetActive(false);
}

void Soldier::MoveToBand(int) {}

void Soldier::AddToMiniGame() {}

} // namespace game
