/*
 * Maps a reward kind to its label and its picture. The description builds on the label, whose
 * emptiness marks a value outside the enumeration; the picture depends on the tuning record
 * instead.
 */
#include "game/minigames/PlinkoRewardType.h"

#include "game/core/GameConfig.h"

namespace game {

std::string_view PlinkoRewardText(PlinkoRewardType type) {
    // With no default label, a compiler can warn when a new kind is left out here.
    switch (type) {
    case PlinkoRewardType::EvolveSoldiers:
        return "Evolve +";
    case PlinkoRewardType::ExtraCommonSoldier:
        return "Common Soldier\n +";
    case PlinkoRewardType::ExtraRareSoldier:
        return "Rare Soldier\n +";
    case PlinkoRewardType::ExtraEpicSoldier:
        return "Epic Soldier\n +";
    case PlinkoRewardType::ExtraMoney:
        return "Money +";
    case PlinkoRewardType::FireRate:
        return "Fire Rate\n +";
    case PlinkoRewardType::SoldierWheelCount:
        return "Capacity LevelUp\n +";
    }
    return {};
}

std::string PlinkoRewardDescription(PlinkoRewardType type, int value) {
    const std::string_view text = PlinkoRewardText(type);
    // A label-less value such as 9 gives "9", and the reward value is dropped.
    if (text.empty()) return std::to_string(static_cast<int>(type));
    return std::string(text) + std::to_string(value);
}

std::string_view PlinkoRewardSprite(PlinkoRewardType type) {
    const GameConfig* config = GameConfig::Instance();
    // What is returned below is a view into text the tuning record holds, not a copy.
    if (!config) return {};
    switch (type) {
    case PlinkoRewardType::EvolveSoldiers:
        return config->EvolveSoldiersRewardSprite;
    case PlinkoRewardType::ExtraMoney:
        return config->AddMoneyRewardSprite;
    case PlinkoRewardType::FireRate:
        return config->AddSFireRateRewardSprite;
    case PlinkoRewardType::SoldierWheelCount:
        return config->IncreaseCapacityRewardSprite;
    // Soldier kinds share one picture, the same one an unknown value falls through to.
    case PlinkoRewardType::ExtraCommonSoldier:
    case PlinkoRewardType::ExtraRareSoldier:
    case PlinkoRewardType::ExtraEpicSoldier:
        break;
    }
    return config->AddSoldierRewardSprite;
}

} // namespace game
