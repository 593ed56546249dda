#pragma once
// PlayerStats: the squad's running stats for one level: fire rate, fire range, damage, luck and era
// count. Reset from the tuning record each time it is enabled (once per loaded level); gates, gift
// boxes and plinko rewards raise them; rate and range changes show a short floating text over the
// player ("+50 RANGE").
#include "engine/content/Reflect.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/tween/TweenHandle.h"

#include <string>
#include <string_view>

namespace engine {
class Text3D;
}

namespace game {

class UpgradePart;

class PlayerStats : public engine::SceneSingleton<PlayerStats> {
public:
    static constexpr float MinRate = 0.5f;
    static constexpr float MaxRate = 2.0f;
    static constexpr float MinRange = 15.0f;
    static constexpr float MaxRange = 60.0f;
    static constexpr float MaxLuck = 20.0f;
    /// Rate gained per point of a rate gate's value.
    static constexpr float RatePerPoint = 0.0066f;
    /// Range gained per point of a range gate's value (scene units).
    static constexpr float RangePerPoint = 0.1f;

    /// Fire-rate stat; every reader sees it clamped to [0.5, 2].
    float BaseRate = 0.75f;
    /// How far a bullet flies, scene units; IncreaseFireRange keeps it within [15, 60].
    float BaseRange = 20.0f;
    float BaseDamage = 0.0f;
    /// Luck before the luck upgrade; kept from the content when enabled.
    float BaseLuck = 0.0f;
    /// Era counter of the run.
    int BaseYear = 0;
    /// The floating text over the player; inactive when idle.
    engine::Handle<engine::Text3D> StatUpgradeText;
    /// The persistent luck upgrade (an asset name in content).
    UpgradePart* luckUpgrade = nullptr;

    BOOST_DESCRIBE_CLASS(PlayerStats, (),
                         (BaseRate, BaseRange, BaseDamage, BaseLuck, BaseYear, StatUpgradeText, luckUpgrade),
                         (), ())

    /// BaseRate clamped to [0.5, 2].
    [[nodiscard]] float GetTotalRate() const;
    [[nodiscard]] float GetTotalRange() const { return BaseRange; }
    [[nodiscard]] float GetTotalDamage() const { return BaseDamage; }
    /// BaseLuck + (luck upgrade level - 1), clamped to [0, 20]; reloads the upgrade's level.
    [[nodiscard]] float GetTotalLuck() const;
    /// Percentages of the soldier wheel's slices; the three always add up to 100.
    [[nodiscard]] int CommonLuck() const;
    [[nodiscard]] int RareLuck() const;
    [[nodiscard]] int EpicLuck() const;

    /// BaseRate += increaseRate x 0.0066 (clamped), then "+{0} RATE" or "{0} RATE".
    void IncreaseRate(float increaseRate);
    /// BaseRange += increaseRange x 0.1 (clamped), then "+{0} RANGE" or "{0} RANGE".
    void IncreaseFireRange(float increaseRange);
    void IncreaseDamage(float increaseAmount) { BaseDamage += increaseAmount; }
    void IncreaseLuck(float increaseAmount) { BaseLuck += increaseAmount; }
    void IncreaseYear(int increaseAmount) { BaseYear += increaseAmount; }
    /// Shows `text` on StatUpgradeText: it pops up and rises, then shrinks away and hides.
    void PlayTextAnimation(std::string_view text);

    /// "+12 RATE" for 12, "0 RATE" for 0, "-4 RATE" for -4: the amount as passed.
    [[nodiscard]] static std::string StatText(float amount, std::string_view stat);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] int LuckPoints() const;

    engine::TweenHandle scaleTween;
    engine::TweenHandle riseTween;
    engine::StatePublication published;
};

} // namespace game
