#pragma once
// GameConfig: the game's tuning record, one data asset read by many components. Readers take
// GameConfig::Instance() and read a field where they use it (never caching it), so an edited asset
// takes effect at once; nothing writes the fields at run time. The defaults are those of a fresh
// record; the shipped values are the asset's (content/assets/tuning/GameConfig.json).
//
// Sprites are image names as engine/ui's Image takes them; materials are Material assets by name,
// which content must read before this record (they live in a folder sorted before it).
#include "game/core/GameConfigBase.h"

namespace game {

class GameConfig final : public GameConfigBase {
public:
    float BulletSpeed = 10.0f;      ///< flight speed of every bullet, units/s
    int BulletRotation = 1;         ///< yaw of the side bullets of a double or triple shot, degrees
    float BulletScaleUpTime = 0.2f; ///< a fired bullet's grow-in, seconds
    int CollectItemLevelUpValueIncreaseAmount = 2; ///< step of the collectables' level thresholds
    float CollectItemSpacing = 0.5f;               ///< spacing of a counter's row of objects
    float FireRate = 0.0f;                         ///< base fire rate of the squad (the asset's value)
    float FireRange = 0.0f;                        ///< base fire range (the asset's value)
    float Damage = 0.0f;                           ///< base bullet damage (the asset's value)
    int Year = 0;                                  ///< base era value of the player stats (the asset's value)
    float PunchEffectPower = 0.25f;                ///< strength of the punch-scale feedback
    float PunchEffectTime = 0.25f;                 ///< duration of the punch-scale feedback, seconds
    engine::Color32 HitEffectColor{255, 0, 0, 255}; ///< read by no component
    float ColorEffectSpeed = 15.0f;                 ///< read by no component
    float EnemyFireRange = 15.0f;                   ///< distance an enemy bullet flies
    float PushBackDistance = 3.0f;                  ///< push-back of the squad, units
    float PushBackDuration = 0.5f;                  ///< push-back duration, seconds
    std::vector<Material> SpeedBandMaterials;       ///< [0] speed zero or more, [1] a slowing band
    std::vector<Material> GreenGateMats;            ///< per gate renderer, value zero or more
    std::vector<Material> RedGateMats;              ///< per gate renderer, value below zero
    float PlankBackForce = 100.0f;                  ///< force throwing a broken gate's planks back
    float BrickBackForce = 200.0f;                  ///< read by no component
    Sprite DoubleShootIcon;                         ///< icon beside a "DOUBLE SHOOT" gate
    Sprite TripleShootIcon;                         ///< icon beside a "TRIPLE SHOOT" gate
    std::vector<float> AgeMoneyValue;   ///< money on reaching era 1..7: entry era - 1 (seven or more)
    float FinishMoneyValue = 50.0f;     ///< money per money pickup
    Material HexagonGreenMat = nullptr; ///< finish object marked green
    Material HexagonBlueMat = nullptr;  ///< any other finish object
    std::vector<std::vector<Material>> BarObjectMaterials; ///< read by no component

    /// Developer aid: the wallet to 99999, stored.
    void SetMaxCurrency();
    /// Developer aid: the wallet to 0, stored.
    void ResetCurrency();
    /// Developer aid: empties the preference store, then stores the wallet as 0 (its one entry left).
    void ClearPrefs();

    BOOST_DESCRIBE_CLASS(GameConfig, (GameConfigBase),
                         (BulletSpeed, BulletRotation, BulletScaleUpTime,
                          CollectItemLevelUpValueIncreaseAmount, CollectItemSpacing, FireRate, FireRange,
                          Damage, Year, PunchEffectPower, PunchEffectTime, HitEffectColor, ColorEffectSpeed,
                          EnemyFireRange, PushBackDistance, PushBackDuration, SpeedBandMaterials,
                          GreenGateMats, RedGateMats, PlankBackForce, BrickBackForce, DoubleShootIcon,
                          TripleShootIcon, AgeMoneyValue, FinishMoneyValue, HexagonGreenMat, HexagonBlueMat,
                          BarObjectMaterials),
                         (), ())
};

} // namespace game
