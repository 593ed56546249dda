#pragma once
// CapacityBarHandler: the run's collection meter, in numbers. Every brick of a bar object that reaches
// the bar's handle adds 1; when the value reaches the current level's threshold
// (GameConfig::BarLevelUpThresholds[level]) the level rises by one, the surplus carries over and
// CapacityLevelUp is raised. At most one level is gained per increase: a surplus beyond the next
// threshold waits for the next increase.
//
// Head start on the first frame: one sixteenth of the current threshold per level of the bar upgrade
// (level 1, before any purchase, already counts once), each step reading the threshold of the level
// reached so far; a purchase during the level adds one more sixteenth at once. Value and level start
// at 0 in every level and are never stored. UpgradeBarManager draws what this keeps.
//
// A level past the end of the thresholds keeps using the last one (reported once): the tuning record
// is meant to cover every level a run reaches.
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "game/core/YearModels.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class UpgradePart;

class CapacityBarHandler final : public engine::SceneSingleton<CapacityBarHandler> {
public:
    /// Share of the current threshold given per bar-upgrade level.
    static constexpr float HeadStartShare = 0.0625f;
    /// The head start counts at most this many upgrade levels: a damaged or hand-set stored level
    /// must not stall the first frame.
    static constexpr int32_t MaxHeadStartLevels = 1000;

    /// The weapon models of each era, indexed by era index, one model per capacity level.
    std::vector<YearModels> yearModels;
    /// The bar upgrade (an asset name in content).
    UpgradePart* barUpgrade = nullptr;

    BOOST_DESCRIBE_CLASS(CapacityBarHandler, (engine::SceneSingleton<CapacityBarHandler>),
                         (yearModels, barUpgrade), (), ())

    [[nodiscard]] int32_t CapacityLevelIndex() const { return capacityLevelIndex; }
    [[nodiscard]] float CapacityValue() const { return capacityValue; }

    /// Adds to the value, redraws the bar, gains a level if the threshold is reached, then raises
    /// CapacityValueIncreased.
    void IncreaseCapacityValue(float value);
    /// The threshold of the current level (0 when the tuning record lists none).
    [[nodiscard]] int32_t GetTargetEvolutionValue();
    /// The current era's model at the current capacity level; null when content has none there.
    [[nodiscard]] engine::GameObject* GetCurrentGun();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void CheckLevelUp();
    void Redraw();
    void AddHeadStartStep();
    /// The threshold of `level`, or of the last listed level beyond the end; 0 for an empty list.
    [[nodiscard]] int32_t ThresholdAt(int32_t level);
    [[nodiscard]] YearModels* CurrentEra();

    int32_t capacityLevelIndex = 0;
    float capacityValue = 0.0f;
    bool reportedThresholds = false;
    bool reportedEra = false;
    engine::StatePublication published;
};

} // namespace game
