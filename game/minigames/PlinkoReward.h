#pragma once
// PlinkoReward: one entry of a plinko board's reward list: what is paid, how much, and how many
// objects the reward box must take in first. A plain record, edited in the board's content.
#include "game/minigames/PlinkoRewardType.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace game {

struct PlinkoReward {
    /// Extra common soldiers appear at the current area's position plus this; rare and epic ones at
    /// RareSoldierOffset (the band brings them into the area's slots).
    static constexpr float CommonSoldierOffsetX = -3.0f;
    static constexpr float RareSoldierOffsetX = -6.0f;
    static constexpr float SoldierOffsetZ = 5.0f;

    PlinkoRewardType type = PlinkoRewardType::EvolveSoldiers;
    /// Soldiers, evolve steps, money, fire-rate amount or capacity levels.
    int rewardValue = 0;
    /// Objects the box takes in for this reward; 0 or less is met by every arrival.
    int requiredAmount = 0;

    [[nodiscard]] int RequiredAmount() const { return requiredAmount; }
    /// "Common Soldier\n +2", "Money +50"; a kind outside the list reads as its number.
    [[nodiscard]] std::string GetDescription() const { return PlinkoRewardDescription(type, rewardValue); }
    /// The kind's picture from the tuning record.
    [[nodiscard]] std::string_view GetSprite() const { return PlinkoRewardSprite(type); }
    /// Pays the reward now; a kind outside the list pays nothing.
    void GetTheReward() const;
};
BOOST_DESCRIBE_STRUCT(PlinkoReward, (), (type, rewardValue, requiredAmount))

} // namespace game
