#pragma once
// UpgradeBarManager: the capacity bar on screen. It shows what CapacityBarHandler keeps: the fill runs
// to the value in 0.15 s, the label reads "Lv." and the level from 1 above "Count", and the effect
// plays at every change. Its handle is where flying bricks aim (with GameConfig::ScreenMoveOffset).
// After a minigame that won the soldier-wheel reward, the bar pops once.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class ParticleEmitter;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class UpgradeBarManager final : public engine::SceneSingleton<UpgradeBarManager> {
public:
    /// Seconds the fill takes to reach a new value.
    static constexpr float FillDuration = 0.15f;
    /// The pop after a won reward: this share of the bar's own scale, for this long.
    static constexpr float RewardPunchShare = 0.2f;
    static constexpr float RewardPunchDuration = 0.5f;

    engine::Handle<engine::Slider> evolveBarFillSlider;
    /// The point on the bar that flying bricks aim at.
    engine::Handle<engine::Transform> evolveBarHandle;
    engine::Handle<engine::Text> sliderLevelText;
    /// Played, with its child effects, at every change and after a won reward.
    engine::Handle<engine::ParticleEmitter> evolveFX;
    /// Set by the plinko's soldier-wheel reward; the bar pops at the next MinigameExit.
    bool wonAnReward = false;

    BOOST_DESCRIBE_CLASS(UpgradeBarManager, (engine::SceneSingleton<UpgradeBarManager>),
                         (evolveBarFillSlider, evolveBarHandle, sliderLevelText, evolveFX), (), ())

    /// Null when content names no handle.
    [[nodiscard]] engine::Transform* EvolveBarHandle() const { return evolveBarHandle.Get(); }
    /// Redraws the bar: maximum, value (animated, or at once with the running fill dropped), label.
    void OnBarValueChanged(float barValue, float maxValue, int level, bool canAnimate);
    void wonCapacityReward(bool value) { wonAnReward = value; }

    /// "Lv.{level + 1}\nCount".
    [[nodiscard]] static std::string LevelText(int level);

protected:
    void OnEnable() override;

private:
    void OnMinigameExit();
    void PlayEffect();

    engine::TweenHandle barTween;
    engine::TweenHandle punchTween;
};

} // namespace game
