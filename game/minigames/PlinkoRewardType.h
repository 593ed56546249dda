#pragma once
// The kinds of reward a plinko board's reward box pays out. Content writes them by name.
#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace game {

enum class PlinkoRewardType : int {
    EvolveSoldiers,     ///< "Evolve +": every soldier evolves that many steps
    ExtraCommonSoldier, ///< "Common Soldier\n +": common soldiers into the minigame area
    ExtraRareSoldier,   ///< "Rare Soldier\n +": rare soldiers into the minigame area
    ExtraEpicSoldier,   ///< "Epic Soldier\n +": epic soldiers into the minigame area
    ExtraMoney,         ///< "Money +": money into the wallet
    FireRate,           ///< "Fire Rate\n +": the squad's fire rate
    SoldierWheelCount,  ///< "Capacity LevelUp\n +": capacity levels (more soldiers per wheel spin)
};

BOOST_DESCRIBE_ENUM(PlinkoRewardType, EvolveSoldiers, ExtraCommonSoldier, ExtraRareSoldier, ExtraEpicSoldier,
                    ExtraMoney, FireRate, SoldierWheelCount)

/// The text the reward value follows ("Money +"); "" for a value outside the enumeration.
[[nodiscard]] std::string_view PlinkoRewardText(PlinkoRewardType type);
/// The text plus the value in decimal ("Money +50"); a value outside the enumeration is described by
/// its number alone ("9").
[[nodiscard]] std::string PlinkoRewardDescription(PlinkoRewardType type, int value);
/// The reward's picture, from the tuning record (the add-soldier picture for a value outside the
/// enumeration); "" without a tuning record.
[[nodiscard]] std::string_view PlinkoRewardSprite(PlinkoRewardType type);

} // namespace game
