#pragma once
// CollectItem: a levelled item on the track with a model per level. Bullets fill its bar; once the
// hits pause long enough for the bar to catch up (0.15 s) and it is full, the item levels up: the
// model spins and changes, the bar starts the next level at a third, and the labels move on. The
// two labels show the next level and the one after it. It only ever goes up. The squad's body
// (tag "Player") switches its trigger volume off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class Bullet;

class CollectItem : public engine::Component {
public:
    static constexpr float HitFillSeconds = 0.15f;
    static constexpr float LevelUpFillSeconds = 0.1f;
    /// A new level starts at this share of the threshold just reached.
    static constexpr float LevelUpStartShare = 1.0f / 3.0f;
    static constexpr float SpinSeconds = 0.3f;
    /// Where the feedback shows, from the bullet and from the item.
    static constexpr glm::vec3 DamageTextOffset{0.0f, 3.0f, 0.0f};
    static constexpr glm::vec3 HitFxOffset{0.0f, 0.0f, -1.0f};
    static constexpr glm::vec3 LevelUpFxOffset{0.0f, -1.0f, 0.0f};

    float startValue = 0.0f;
    /// The value that levels up; set from the level when enabled.
    float levelUpValue = 0.0f;
    float currentValue = 0.0f;
    /// The start level (0 shows "1" and "2").
    int level = 0;
    /// Spun on level-up.
    engine::Handle<engine::Transform> modelRoot;
    engine::Handle<engine::Collider> baseCollider;
    /// The world-space canvas of the bar and labels.
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> firstText;
    engine::Handle<engine::Text> lastText;
    /// One model per level; the last stays once reached.
    std::vector<engine::Handle<engine::GameObject>> models;

    BOOST_DESCRIBE_CLASS(CollectItem, (engine::Component),
                         (startValue, levelUpValue, currentValue, level, modelRoot, baseCollider, canvas,
                          slider, firstText, lastText, models),
                         (), ())

    void OnHit(float damage);
    /// Damage number, vibration, sound and hit effect where the bullet is.
    void HitFeedback(const Bullet& bullet);
    /// A level-up when the bar is full.
    void CheckFull();
    void LevelUpEffect();
    void SetMaxValue();
    /// "{level + 1}" and "{level + 2}".
    void SetTexts();

    /// All damage ever taken.
    [[nodiscard]] float GetTotalPotion() const { return totalValue; }
    void DisableCanvas();
    [[nodiscard]] int ModelIndex() const { return modelIndex; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowOnly(int index);
    engine::TweenHandle TweenSlider(float end, float seconds);

    int modelIndex = 0;
    float totalValue = 0.0f;
    engine::TweenHandle sliderTween;
    engine::TweenHandle levelUpFillTween;
    engine::TweenHandle rotateTween;
};

} // namespace game
