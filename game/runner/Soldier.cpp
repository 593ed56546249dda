/*
 * Runs a pooled soldier from its reset on enable to its death, or to a slot in a minigame area.
 * The evolve level picks a model of the current era through SetModel, and that model's
 * SoldierAnimator then receives the animation requests. Every death sets isDead and ends in
 * DisableSoldier. The minigame trip normally goes from MoveToBand to LandOnBand to AddToMiniGame,
 * each started when the tween before it completes, with tripTween holding the leg under way.
 */
#include "game/runner/Soldier.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/BandTrip.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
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

// A reused soldier must not inherit the death or evolve level of its last life. It cannot be shot
// until SetCanTakeDamage(true) is called. Only the animator of model 0 is looked up here; showing
// a model is left to SetModel.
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
    // Only the model index is clamped; evolveValue keeps the full level. In an era with three
    // models, level 5 shows the last one while GetDamage still counts 5.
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
    // Every era is hidden, not just the current one, because the era may have moved on since the
    // last model was shown.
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
    // The handle must follow the visible model, or rate, shooting and death requests would still
    // go to the hidden one.
    soldierAnimator = model->GetComponent<SoldierAnimator>();
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetAnimator();
}

SoldierAnimator* Soldier::GetSoldierAnimator() const {
    return soldierAnimator.Get();
}

float Soldier::GetDamage() const {
    // With the default fields, level 0 deals 1 and level 3 deals 1 + 1 x 3 = 4.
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
    // A finish object kills whether or not canTakeDamage is set; isDead keeps a second contact
    // from removing the soldier twice.
    if (body.CompareTag("FinishObject") && !isDead) {
        isDead = true;
        DisableSoldier();
    }
    if (body.CompareTag("EnemyBullet") && canTakeDamage) {
        const SoldierManager* squad = SoldierManager::Instance();
        // No SoldierManager counts as being the last soldier, as does an active count of 1 or 0.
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
        // Shooting is switched off before the death trigger: this stops the animator's hit timer,
        // which could otherwise raise the shooting flag again during the death, and puts away a
        // bullet still on the weapon.
        a->ToggleRunShootAnimation(false);
        a->Die();
    }
    if (SoldierManager* squad = SoldierManager::Instance()) squad->RemoveSoldier(*this);
    // An earlier countdown is dropped first, so that it cannot put the soldier away ahead of time.
    engine::StopRoutine(*this, dying);
    // The countdown is started only on an active, enabled soldier; an inactive one is already out
    // of sight.
    if (GetGameObject().ActiveInHierarchy() && IsEnabled())
        dying = engine::StartRoutine(*this, DeactivateLater());
}

engine::Routine Soldier::DeactivateLater() {
    // Real seconds are used so that a change of game speed does not stretch or shorten the wait.
    co_await engine::RealSeconds(CorpseSeconds);
    dying.Reset();
    GetGameObject().SetActive(false);
}

void Soldier::OnDisable() {
    tripTween.Kill();
}

void Soldier::MoveToBand(int index) {
    tripTween.Kill();
    if (!BandManager::Instance()) {
        GetTransform().SetParent(nullptr, true);
        engine::Log::Warning("Soldier '" + GetGameObject().GetName() +
                                 "': no BandManager in the scene to carry it; it goes straight into the "
                                 "minigame area. Place the band in the level.",
                             this);
        // With no band there is no tween to wait for, so the last step of the trip is called
        // directly.
        AddToMiniGame();
        return;
    }
    // The callback runs later, when the soldier may no longer exist. The handle then yields null
    // and the step is skipped, where a captured this would dangle.
    const engine::Handle<Soldier> self(*this);
    tripTween = BandTrip::JumpOnto(GetTransform(), index, [self] {
        if (Soldier* s = self.Get()) s->LandOnBand();
    });
}

void Soldier::LandOnBand() {
    engine::Transform& t = GetTransform();
    // Clears any turn left from before the landing, so the soldier lines up with its parent.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetSimpleRunning(true);
    const BandManager* band = BandManager::Instance();
    if (!band || !band->GetMinigamePos()) {
        // The manager reports a level without areas; the soldier waits at the band's start.
        engine::Log::Warning("Soldier '" + GetGameObject().GetName() +
                                 "': no minigame area to ride the band to; it stays where it landed.",
                             this);
        return;
    }
    const engine::Handle<Soldier> self(*this);
    // Replaces the finished jump in the handle, so OnDisable stops the ride just as it would have
    // stopped the jump.
    tripTween = BandTrip::RideIntoArea(t, [self] {
        if (Soldier* s = self.Get()) s->AddToMiniGame();
    });
}

void Soldier::AddToMiniGame() {
    tripTween.Kill();
    MinigameManager* manager = MinigameManager::Instance();
    if (!manager) {
        engine::Log::Error("Soldier '" + GetGameObject().GetName() +
                               "': no MinigameManager in the scene; it cannot join a minigame area.",
                           this);
        return;
    }
    manager->AddToMinigame(*this);
    engine::Transform& t = GetTransform();
    // Parenting comes before the tweens because they work in local space: local zero is the slot
    // only once the slot is the parent. With no slot, the soldier keeps its parent and moves to
    // that parent's origin.
    if (MiniGameArea* area = manager->GetCurrentMinigame())
        if (engine::Transform* slot = area->GetSlot()) t.SetParent(slot, true);
    const engine::Handle<Soldier> self(*this);
    engine::Tween::LocalMove(t, glm::vec3(0.0f), SlotSeconds).OnComplete([self] {
        if (const Soldier* s = self.Get())
            PoolManager::SpawnEffect(PoolName::NewEvolveFX, s->GetTransform().Position());
    });
    engine::Tween::LocalRotate(t, glm::vec3(0.0f, SlotYaw, 0.0f), SlotSeconds);
    // The target is relative to the scale at this moment: a local scale of 1 grows to 1.2. It is
    // read after the parenting, which may have changed it.
    engine::Tween::Scale(t, t.LocalScale() * SlotScale, SlotSeconds);
    if (SoldierAnimator* a = soldierAnimator.Get()) a->SetSimpleRunning(false);
}

} // namespace game
