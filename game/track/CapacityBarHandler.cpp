/*
 * Keeps a running value and a level index. An increase adds to the value, redraws the bar, trades
 * a reached threshold for a level, then raises its events; Start sends the head start along the
 * same path, so that can gain levels too. Thresholds come from GameConfig and gun models from the
 * entry for YearManager's era; an index past the end of either list falls back to the last entry
 * and is logged once.
 */
#include "game/track/CapacityBarHandler.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/YearManager.h"
#include "game/finish/UpgradePart.h"
#include "game/track/UpgradeBarManager.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(CapacityBarHandler)

namespace {

void Raise(GameEvent event) {
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(event);
}

} // namespace

void CapacityBarHandler::OnEnable() {
    // The callback captures this and reads live members, so the publication is held only while the
    // component is enabled; OnDisable resets it.
    published = engine::StateRegistry::Publish("CapacityBarHandler", [this](engine::StateWriter& w) {
        w.Float("value", capacityValue);
        w.Int("level", capacityLevelIndex);
        w.Int("threshold", GetTargetEvolutionValue());
    });
}

void CapacityBarHandler::OnDisable() {
    published.Reset();
}

void CapacityBarHandler::Start() {
    EventManager* bus = EventManager::Instance();
    if (bus) bus->SubscribeEvent(GameEvent::BarUpgradePurchased, *this, [this] { AddHeadStartStep(); });

    if (!barUpgrade)
        engine::Log::Error("CapacityBarHandler \"" + GetTransform().Path() +
                               "\": barUpgrade is not set; name the bar's UpgradePart asset (the head "
                               "start counts level 1 meanwhile)",
                           this);
    const int32_t stored = barUpgrade ? barUpgrade->CurrentLevel() : 1;
    if (stored > MaxHeadStartLevels)
        engine::Log::Warning("CapacityBarHandler \"" + GetTransform().Path() +
                                 "\": the bar upgrade's level " + std::to_string(stored) + " counts as " +
                                 std::to_string(MaxHeadStartLevels) + " for the head start",
                             this);
    // A stored level of 0 or below still gives one step.
    const int32_t levels = std::clamp(stored, 1, MaxHeadStartLevels);
    // The threshold is read anew in each step. With thresholds 16 and 32 and 18 levels, sixteen
    // steps of 1 reach level 1 with value 0, then two steps of 2 leave 4.
    for (int32_t i = 0; i < levels; ++i)
        AddHeadStartStep();

    if (capacityLevelIndex == 0)
        if (YearModels* era = CurrentEra()) era->ActivateModel(0);

    if (bus)
        bus->SubscribeEvent(GameEvent::CapacityReward, *this, [this] {
            // The reward moves the level alone: a value of 5 stays 5 and counts toward the next
            // level's threshold.
            ++capacityLevelIndex;
            Raise(GameEvent::CapacityLevelUp);
        });
}

void CapacityBarHandler::AddHeadStartStep() {
    IncreaseCapacityValue(static_cast<float>(ThresholdAt(capacityLevelIndex)) * HeadStartShare);
}

// The first redraw comes before the level check, so the bar is given the full value, such as 12 of
// 10, before the surplus 2 against the next threshold. CapacityLevelUp goes out ahead of
// CapacityValueIncreased.
void CapacityBarHandler::IncreaseCapacityValue(float value) {
    capacityValue += value;
    Redraw();
    CheckLevelUp();
    Raise(GameEvent::CapacityValueIncreased);
}

void CapacityBarHandler::CheckLevelUp() {
    const GameConfig* config = GameConfig::Instance();
    // Nothing to reach: an empty list never levels up (ThresholdAt has said why).
    if (!config || config->BarLevelUpThresholds.empty()) return;
    const float threshold = static_cast<float>(ThresholdAt(capacityLevelIndex));
    if (capacityValue < threshold) return;
    // The old threshold was read before the index moves and is the one subtracted; Redraw then
    // reads the new level's.
    ++capacityLevelIndex;
    capacityValue -= threshold;
    Redraw();
    Raise(GameEvent::CapacityLevelUp);
}

void CapacityBarHandler::Redraw() {
    if (UpgradeBarManager* bar = UpgradeBarManager::Instance())
        bar->OnBarValueChanged(capacityValue, static_cast<float>(ThresholdAt(capacityLevelIndex)),
                               capacityLevelIndex, true);
}

int32_t CapacityBarHandler::GetTargetEvolutionValue() {
    return ThresholdAt(capacityLevelIndex);
}

int32_t CapacityBarHandler::ThresholdAt(int32_t level) {
    const GameConfig* config = GameConfig::Instance();
    if (!config) return 0; // the record's own lookup has reported it
    const std::vector<int>& thresholds = config->BarLevelUpThresholds;
    const int32_t count = static_cast<int32_t>(thresholds.size());
    if (count > 0 && level >= 0 && level < count) return thresholds[static_cast<size_t>(level)];
    // One flag covers both messages, so at most one of them is logged per component, however often
    // the bar redraws.
    if (!reportedThresholds) {
        reportedThresholds = true;
        if (count == 0)
            engine::Log::Error("CapacityBarHandler \"" + GetTransform().Path() +
                                   "\": GameConfig.BarLevelUpThresholds is empty; give it one threshold "
                                   "per capacity level (the bar never levels up meanwhile)",
                               this);
        else
            engine::Log::Warning("CapacityBarHandler \"" + GetTransform().Path() + "\": capacity level " +
                                     std::to_string(level) + " is past the " + std::to_string(count) +
                                     " entries of GameConfig.BarLevelUpThresholds; the last one is used. "
                                     "Give every level a run can reach its own threshold",
                                 this);
    }
    // With thresholds 10 and 20, level 5 gives 20.
    return count > 0 ? thresholds.back() : 0;
}

// The pointer leads into yearModels, so it holds only while that vector is not resized. Without a
// YearManager the era is 0, and a negative era also counts as 0.
YearModels* CapacityBarHandler::CurrentEra() {
    if (yearModels.empty()) return nullptr;
    YearManager* years = YearManager::Instance();
    const int era = years ? years->GetYear() : 0;
    const int last = static_cast<int>(yearModels.size()) - 1;
    if (era > last) {
        if (!reportedEra)
            engine::Log::Warning("CapacityBarHandler \"" + GetTransform().Path() +
                                     "\": no yearModels for era " + std::to_string(era) +
                                     "; add an entry for it (showing era " + std::to_string(last) + ")",
                                 this);
        reportedEra = true;
        return &yearModels.back();
    }
    return &yearModels[static_cast<size_t>(std::max(era, 0))];
}

// Unlike thresholds, models have no fallback to the last one: with three models, level 3 gives
// null, so callers must check.
engine::GameObject* CapacityBarHandler::GetCurrentGun() {
    const YearModels* era = CurrentEra();
    if (!era || capacityLevelIndex < 0 || capacityLevelIndex >= static_cast<int32_t>(era->models.size()))
        return nullptr;
    return era->models[static_cast<size_t>(capacityLevelIndex)].Get();
}

} // namespace game
