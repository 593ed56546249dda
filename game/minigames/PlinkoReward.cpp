/*
 * Turns a reward's type and value into its effect on the game. GetTheReward picks one branch;
 * soldier rewards go through AddSoldiers, which draws from a pool, and others raise events or
 * change a shared manager. The reward itself is not modified, so each call grants it again.
 */
#include "game/minigames/PlinkoReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/minigames/BandManager.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/services/PoolManager.h"
#include "game/track/UpgradeBarManager.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

// A count of zero or less raises nothing.
void Raise(GameEvent event, int times) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    for (int i = 0; i < times; ++i)
        bus->RaiseEvent(event);
}

// New soldiers stand beside the current area and are listed there for the hand-over.
void AddSoldiers(PoolName pool, float offsetX, int count) {
    // Checked before the pool lookup, so a reward of zero logs no error.
    if (count <= 0) return;
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        engine::Log::Error("PlinkoReward: no PoolManager in the scene, so " + std::to_string(count) + " " +
                           std::string(PoolNameText(pool)) + " soldiers were not given");
        return;
    }
    glm::vec3 origin(0.0f);
    const BandManager* band = BandManager::Instance();
    // The area can be missing because there is no BandManager or because it returns none; both
    // cases keep the zero origin and still give the soldiers.
    if (const engine::Transform* area = band ? band->GetMinigamePos() : nullptr)
        origin = area->Position();
    else
        engine::Log::Warning(
            "PlinkoReward: no current minigame area (BandManager and MinigameManager), so the "
            "reward's soldiers appear beside the world origin");
    // Computed once, so all soldiers of one reward are placed at the same point.
    const glm::vec3 at = origin + glm::vec3(offsetX, 0.0f, PlinkoReward::SoldierOffsetZ);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* item = pools->GetFromPool(pool, at, 0);
        // Soldiers already handed out in earlier passes stay.
        if (!item) return; // the pool has reported why
        Soldier* soldier = item->GetComponent<Soldier>();
        if (!soldier) {
            engine::Log::Error("PlinkoReward: the " + std::string(PoolNameText(pool)) +
                                   " pool's object has no Soldier component",
                               item);
            // The unusable object is switched off so it does not stand in the scene, and the loop
            // ends instead of logging the same error for each remaining soldier.
            item->SetActive(false);
            return;
        }
        // Reset before joining, so the soldier enters the minigame at evolve value 0.
        soldier->SetEvolveValue(0);
        soldier->AddToMiniGame();
    }
}

} // namespace

void PlinkoReward::GetTheReward() const {
    const int v = rewardValue;
    switch (type) {
    case PlinkoRewardType::EvolveSoldiers:
        Raise(GameEvent::AllSoldiersEvolve, v);
        break;
    case PlinkoRewardType::ExtraCommonSoldier:
        AddSoldiers(PoolName::CommonSoldier, CommonSoldierOffsetX, v);
        break;
    case PlinkoRewardType::ExtraRareSoldier:
        AddSoldiers(PoolName::RareSoldier, RareSoldierOffsetX, v);
        break;
    case PlinkoRewardType::ExtraEpicSoldier:
        AddSoldiers(PoolName::EpicSoldier, RareSoldierOffsetX, v);
        break;
    case PlinkoRewardType::ExtraMoney:
        // A float holds whole numbers exactly only up to 16,777,216; larger rewards may be
        // rounded.
        if (Currency* wallet = Currency::Instance()) wallet->AddCurrency(static_cast<float>(v));
        break;
    case PlinkoRewardType::FireRate:
        if (PlayerStats* stats = PlayerStats::Instance()) stats->IncreaseRate(static_cast<float>(v));
        // Raised once whatever the value, and even when there is no PlayerStats to change.
        Raise(GameEvent::GateEnter, 1);
        break;
    case PlinkoRewardType::SoldierWheelCount:
        for (int i = 0; i < v; ++i) {
            Raise(GameEvent::CapacityReward, 1);
            // A value of 3 raises three events but leaves one flag set. Setting it after each
            // event means it ends up true even if a listener cleared it.
            if (UpgradeBarManager* bar = UpgradeBarManager::Instance()) bar->wonAnReward = true;
        }
        break;
    }
}

} // namespace game
