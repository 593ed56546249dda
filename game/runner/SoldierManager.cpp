#include "game/runner/SoldierManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/finish/UpgradePart.h"
#include "game/runner/Soldier.h"
#include "game/runner/SoldierAnimator.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierManager)

namespace {

constexpr float PlaceSeconds = 0.2f;

} // namespace

void SoldierManager::OnEnable() {
    published = engine::StateRegistry::Publish("SoldierManager", [this](engine::StateWriter& w) {
        w.Int("activeSoldiers", GetActiveSoldierCount());
        w.Bool("soldierPositionsIsFull", soldierPositionsIsFull);
        w.BeginArray("soldiers");
        for (const auto& handle : soldiers) {
            const Soldier* s = handle.Get();
            if (!s) continue;
            w.BeginObject({});
            w.String("type", SoldierTypeName(s->GetSoldierType()));
            w.Int("evolveValue", s->GetEvolveValue());
            w.Int("modelIndex", s->GetModelIndex());
            w.EndObject();
        }
        w.EndArray();
    });
}

void SoldierManager::OnDisable() {
    published.Reset();
}

int SoldierManager::StartingEvolveLevel() const {
    if (!soldierEvolve) return 0;
    soldierEvolve->LoadValues();
    return (soldierEvolve->currentLevel - 1) / 3;
}

void SoldierManager::Start() {
    soldierPositionsIsFull = false;
    soldiers.reserve(soldierPositions.size());
    scratch.reserve(soldierPositions.size());
    if (soldierCount) {
        // The level comes from the preference store, where anything can be written: one soldier more
        // than the slots hold already sets the full-slots rule, and every later one would only be put
        // back in its pool, so the walk stops there rather than at a stored 2147483647.
        const int enough = static_cast<int>(soldierPositions.size()) + 1;
        for (int i = 0; i < enough; ++i) {
            soldierCount->LoadValues();
            if (i >= soldierCount->currentLevel) break;
            SpawnInitialSoldier(StartingEvolveLevel());
        }
    }
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(GameEvent::SoldierEvolveUpgradePurchased, *this,
                        [this] { EvolveInitialSoldiers(StartingEvolveLevel()); });
    bus->SubscribeEvent(GameEvent::SoldierCountUpgradePurchased, *this, [this] {
        SpawnInitialSoldier(StartingEvolveLevel());
        PoolManager::SpawnEffect(PoolName::SoldierPurchaseFX, GetTransform().Position());
    });
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { SoldiersShootActivate(true); });
    bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { SoldiersShootActivate(false); });
    bus->SubscribeEvent(GameEvent::MinigameExit, *this, [this] { SoldiersShootActivate(true); });
}

engine::Transform* SoldierManager::FreeSlot() const {
    for (const auto& handle : soldierPositions)
        if (engine::Transform* slot = handle.Get(); slot && slot->ChildCount() == 0) return slot;
    return nullptr;
}

void SoldierManager::Place(Soldier& soldier, engine::Transform& slot) {
    engine::Transform& t = soldier.GetTransform();
    t.SetParent(&slot, true);
    engine::Tween::Kill(t);
    const engine::Handle<Soldier> placed(soldier);
    engine::Tween::LocalMove(t, glm::vec3(0.0f), PlaceSeconds).OnComplete([placed] {
        Soldier* s = placed.Get();
        if (!s) return;
        PoolManager::SpawnEffect(PoolName::SoldierPurchaseFX, s->GetTransform().Position());
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::WeaponEvolve);
    });
    engine::Tween::LocalRotate(t, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), PlaceSeconds);
    engine::Tween::Scale(t, glm::vec3(1.0f), PlaceSeconds);
}

void SoldierManager::AddSoldier(Soldier& soldier) {
    const engine::Handle<Soldier> handle(soldier);
    if (std::find(soldiers.begin(), soldiers.end(), handle) != soldiers.end()) return;
    // Placed first, even once the rule is set: a soldier put back after taking a freed slot keeps that
    // slot occupied for the rest of the level. The rule admits no one anyway, and every spawner that
    // takes the soldier out of its pool again parents it somewhere of its own.
    if (engine::Transform* slot = FreeSlot())
        Place(soldier, *slot);
    else
        soldierPositionsIsFull = true;
    if (soldierPositionsIsFull) {
        // It never joined: no purchase effect or sound from it while it waits in its pool.
        engine::Tween::Kill(soldier.GetTransform());
        soldier.GetGameObject().SetActive(false);
        return;
    }
    soldier.SetCanTakeDamage(true);
    soldiers.push_back(handle);
}

void SoldierManager::RemoveSoldier(Soldier& soldier) {
    const auto it = std::find(soldiers.begin(), soldiers.end(), engine::Handle<Soldier>(soldier));
    if (it == soldiers.end()) return;
    soldier.GetTransform().SetParent(nullptr, true);
    soldiers.erase(it);
    if (soldiers.empty())
        if (GameManager* game = GameManager::Instance()) game->WinGame();
}

void SoldierManager::SoldiersShootActivate(bool state) {
    // A copy: a soldier may leave the squad while its shooting switches.
    scratch.assign(soldiers.begin(), soldiers.end());
    for (const auto& handle : scratch)
        if (Soldier* s = handle.Get())
            if (SoldierAnimator* a = s->GetSoldierAnimator()) a->ToggleRunShootAnimation(state);
}

void SoldierManager::EvolveInitialSoldiers(int evolveIndex) {
    scratch.assign(soldiers.begin(), soldiers.end());
    for (const auto& handle : scratch)
        if (Soldier* s = handle.Get()) s->SetEvolveValue(evolveIndex);
}

void SoldierManager::SpawnInitialSoldier(int evolveIndex) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    engine::GameObject* item = pool->GetFromPool(PoolName::CommonSoldier, glm::vec3(0.0f), 0);
    if (!item) return;
    Soldier* soldier = item->GetComponent<Soldier>();
    if (!soldier) {
        item->SetActive(false);
        return;
    }
    soldier->SetEvolveValue(evolveIndex);
    AddSoldier(*soldier);
}

} // namespace game
