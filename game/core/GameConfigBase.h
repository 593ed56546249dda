#pragma once
// GameConfigBase: the first half of the tuning record's fields, in the record's order (movement,
// capacity bar, band, plinko, reward icons and colours, wheel). Only GameConfig derives from it; the
// split exists because one reflection list holds at most 52 fields.
#include "engine/core/Color.h"
#include "engine/core/SingletonAsset.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class GameConfig;

class GameConfigBase : public engine::SingletonAsset<GameConfig> {
public:
    using Sprite = std::string;
    using Material = engine::Material*;

    float ForwardSpeed = 10.0f;               ///< forward run speed, units/s (+1.2 after the finish)
    float HorizontalSpeed = 2.0f;             ///< read by no component
    float ClampedXValue = 5.0f;               ///< the squad's sideways local x stays within ±this
    float ClampedTiltAngle = 30.0f;           ///< largest lean of the squad's model, degrees
    float TiltDuration = 0.25f;               ///< smoothing time of the lean, seconds
    float TiltMultiplier = 1.0f;              ///< factor on the lean angle
    float SlideSensivity = 2.0f;              ///< read by no component
    float HorizontalTranslateSpeed = 2.5f;    ///< times the next: damping rate of the sideways move, 1/s
    float HorizontalMovementDampening = 2.5f; ///< see HorizontalTranslateSpeed
    float Sensitivity = 2.0f;                 ///< finger pixels to sideways units
    std::vector<int> BarLevelUpThresholds;    ///< capacity bar value needed per level
    std::vector<Sprite> WeaponIcons;          ///< read by no component
    float BarObjectPieceSpeed = 0.5f;         ///< speed of pieces flying to a counter
    float BarObjectBreakForce = 300.0f;       ///< explosion force on a breaking bar's pieces
    float EvolveObjectAnimDuration = 0.3f;    ///< grow-in of new top bricks, seconds
    glm::vec3 ScreenMoveOffset{0.0f, 50.0f,
                               20.0f};         ///< added to the capacity bar's position: where pieces aim
    float BandForwardSpeed = 10.0f;            ///< speed along the minigame band, units/s
    float BandObjectJumpSpeed = 3.0f;          ///< speed of the jump onto the band
    float BandTileAnimationSpeed = 0.0f;       ///< band texture scroll: offset moves by this / -100 a frame
    float PlinkoSensivity = 2.0f;              ///< finger movement to plinko cup movement
    std::vector<Sprite> MultiplierNumberIcons; ///< read by no component
    Sprite AddSoldierRewardSprite;             ///< icon of the add-soldier plinko rewards
    Sprite AddMoneyRewardSprite;               ///< icon of the extra-money plinko reward
    Sprite AddSFireRateRewardSprite;           ///< icon of the fire-rate plinko reward
    Sprite IncreaseCapacityRewardSprite;       ///< icon of the soldier-wheel-count plinko reward
    Sprite EvolveSoldiersRewardSprite;         ///< icon of the evolve-soldiers plinko reward
    engine::Color CommonTextColor{0.0f, 1.0f, 0.0f, 1.0f}; ///< colour of "Common" in a reward text
    engine::Color RareTextColor{0.0f, 0.0f, 1.0f, 1.0f};   ///< colour of "Rare"
    engine::Color EpicTextColor{0.6f, 0.2f, 0.8f, 1.0f};   ///< colour of "Epic"
    std::vector<int> WheelSpinThresholds;                  ///< soldier wheel power bar maximum, by spin count
    std::vector<Sprite> CommonSoldierIcons;                ///< by era
    std::vector<Sprite> RareSoldierIcons;                  ///< by era
    std::vector<Sprite> EpicSoldierIcons;                  ///< by era

    BOOST_DESCRIBE_CLASS(GameConfigBase, (engine::SingletonAsset<GameConfig>),
                         (ForwardSpeed, HorizontalSpeed, ClampedXValue, ClampedTiltAngle, TiltDuration,
                          TiltMultiplier, SlideSensivity, HorizontalTranslateSpeed,
                          HorizontalMovementDampening, Sensitivity, BarLevelUpThresholds, WeaponIcons,
                          BarObjectPieceSpeed, BarObjectBreakForce, EvolveObjectAnimDuration,
                          ScreenMoveOffset, BandForwardSpeed, BandObjectJumpSpeed, BandTileAnimationSpeed,
                          PlinkoSensivity, MultiplierNumberIcons, AddSoldierRewardSprite,
                          AddMoneyRewardSprite, AddSFireRateRewardSprite, IncreaseCapacityRewardSprite,
                          EvolveSoldiersRewardSprite, CommonTextColor, RareTextColor, EpicTextColor,
                          WheelSpinThresholds, CommonSoldierIcons, RareSoldierIcons, EpicSoldierIcons),
                         (), ())
};

} // namespace game
