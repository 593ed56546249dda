#pragma once
// UpgradeObject: a levelled pillar on the track. Bullets fill its health bar; a full bar raises the
// level by one, shows the next model, carries the surplus over and asks for more damage next time
// (health grows by healthIncreaseAmount x (level - 1)). The labels show the level and the next one.
// Past the last model the last one stays shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace game {

class UpgradeObject : public engine::Component {
public:
    static constexpr float FillSeconds = 0.15f;
    /// The carried-over damage never goes past this.
    static constexpr float HealthCap = 10000.0f;

    /// Damage needed for the next level.
    float health = 10.0f;
    float healthIncreaseAmount = 0.0f;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> firstLevelText;
    engine::Handle<engine::Text> lastLevelText;
    /// Model k is shown at level k + 1.
    std::vector<engine::Handle<engine::GameObject>> models;
    int level = 1;

    BOOST_DESCRIBE_CLASS(UpgradeObject, (engine::Component),
                         (health, healthIncreaseAmount, slider, firstLevelText, lastLevelText, models, level),
                         (), ())

    /// Carries the surplus over, raises the threshold for the level, redraws labels and bar.
    void SetValues();
    void OnHit(float damage);

    [[nodiscard]] float CurrentHealth() const { return currentHealth; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowModelOf(int forLevel);
    /// The bar's value tween to `end`; null without a bar.
    engine::TweenHandle TweenSlider(float end);

    float currentHealth = 0.0f;
    engine::TweenHandle doValueTween;
};

} // namespace game
