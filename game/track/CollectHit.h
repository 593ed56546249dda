#pragma once
// CollectHit: a slider of a counter station that the squad's bullets fill. Its maximum grows with its
// level (GameConfig::CollectItemLevelUpValueIncreaseAmount x level); a hit that fills it raises the
// level by one (the surplus is dropped), starts the new level at a fifth of the new maximum and calls
// OnLevelUp. Once its first hit has been shown, it drains slowly, faster at higher levels, down to
// empty but never a level down. When the squad's collector reaches it, it stops taking bullets.
//
// Content: the component sits on the object of its trigger volume (baseCollider), so the bullets and
// the collector that enter that volume reach it; slider is the bar on a world-space canvas.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
class Slider;
} // namespace engine

namespace game {

class CountEvolveManager;

class CollectHit : public engine::Component {
public:
    /// The drain: every DrainPeriod seconds the value drops by level x DrainPerLevel, kept within
    /// [DrainMin, DrainMax].
    static constexpr float DrainPeriod = 0.025f;
    static constexpr float DrainPerLevel = 0.012f;
    static constexpr float DrainMin = 0.005f;
    static constexpr float DrainMax = 0.35f;
    /// The value never goes past this, whatever the damage.
    static constexpr float ValueCap = 100000.0f;
    /// Seconds the bar takes to show a hit, and to fill the new level's start after a level-up.
    static constexpr float HitFillSeconds = 0.15f;
    static constexpr float LevelUpFillSeconds = 0.1f;
    /// A new level starts at this share of its maximum.
    static constexpr float LevelUpStartShare = 0.2f;

    /// The value the bar starts with.
    float startValue = 0.0f;
    float currentValue = 0.0f;
    /// Its owning station sets it when enabled.
    int level = 1;
    engine::Handle<CountEvolveManager> countEvolveManager;
    /// Its trigger volume; switched off once the collector has reached it.
    engine::Handle<engine::Collider> baseCollider;
    engine::Handle<engine::Slider> slider;

    BOOST_DESCRIBE_CLASS(CollectHit, (engine::Component),
                         (startValue, currentValue, level, countEvolveManager, baseCollider, slider), (), ())

    /// Adds the damage and shows it; a full bar levels up at once.
    void OnHit(float damage);
    /// A level-up when the value has reached the maximum.
    void CheckFull();
    /// One level up: the new maximum, the value at a fifth of it, the bar filling from empty.
    void SetMaxValue();
    /// Maximum from the level, value back to startValue, the bar showing both.
    void SliderConfiguration();
    /// What a filled bar does besides the level-up; nothing here.
    virtual void OnLevelUp() {}

    /// GameConfig::CollectItemLevelUpValueIncreaseAmount x level.
    [[nodiscard]] float MaxValue() const { return maxValue; }
    /// Set once the first hit has been shown; the drain runs from then on.
    [[nodiscard]] bool CanDecrease() const { return canDecrease; }
    /// One drain tick's amount at this level.
    [[nodiscard]] static float DrainStep(int level);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Drain();
    void ShowValue(float value);
    /// Starts a tween of the bar's value to `end`.
    engine::TweenHandle TweenSlider(float end, float seconds);

    float maxValue = 0.0f;
    bool canDecrease = false;
    engine::TweenHandle sliderTween;
    engine::TweenHandle levelUpFillTween;
    engine::Subscription decreaseDispose;
};

} // namespace game
