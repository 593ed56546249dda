/*
 * Turns bullet hits into a filling bar with levels. A hit runs from OnTriggerEnter through OnHit,
 * which changes currentValue at once and lets a tween bring the bar after it, to CheckFull and, on
 * a full bar, SetMaxValue and OnLevelUp. The drain ticks from OnEnable on but does nothing until a
 * fill tween has completed and set canDecrease. SliderConfiguration works from level, so it has to
 * run again after level is set from outside.
 */
#include "game/track/CollectHit.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConfig.h"
#include "game/runner/Bullet.h"
#include "game/track/CountEvolveManager.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(CollectHit)

namespace {

float LevelStep() {
    // Without a GameConfig the step is 2, so a level 3 bar holds 6.
    const GameConfig* config = GameConfig::Instance();
    return config ? static_cast<float>(config->CollectItemLevelUpValueIncreaseAmount) : 2.0f;
}

} // namespace

float CollectHit::DrainStep(int level) {
    // Level 1 drains 0.012 a tick; level 30 would give 0.36 and is held at 0.35; level 0 still
    // drains 0.005.
    return std::clamp(static_cast<float>(level) * DrainPerLevel, DrainMin, DrainMax);
}

void CollectHit::OnEnable() {
    decreaseDispose = engine::Observable::Interval(DrainPeriod)
                          .TakeUntilDisable(*this)
                          .Where([this] { return canDecrease && currentValue > 0.0f; })
                          .Subscribe([this] { Drain(); });
    SliderConfiguration();
}

void CollectHit::Start() {
    const std::string where = "CollectHit \"" + GetTransform().Path() + "\": ";
    if (!baseCollider)
        engine::Log::Error(where + "baseCollider is not set; name the slider's trigger volume, or the "
                                   "collector cannot switch it off",
                           this);
    if (!slider) engine::Log::Error(where + "slider is not set; name the bar that shows the value", this);
    if (!(LevelStep() > 0.0f))
        engine::Log::Error(where + "GameConfig.CollectItemLevelUpValueIncreaseAmount is not above 0; "
                                   "every hit levels the slider up",
                           this);
}

void CollectHit::Drain() {
    currentValue = std::clamp(currentValue - DrainStep(level), 0.0f, ValueCap);
    ShowValue(currentValue);
}

void CollectHit::ShowValue(float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

engine::TweenHandle CollectHit::TweenSlider(float end, float seconds) {
    // The start is read from the bar, not from currentValue, so a fill goes on from what the
    // player sees.
    return engine::Tween::To<float>(
               [this] {
                   const engine::Slider* s = slider.Get();
                   return s ? s->Value() : 0.0f;
               },
               [this](float v) { ShowValue(v); }, end, seconds)
        .SetLink(*this);
}

void CollectHit::SliderConfiguration() {
    maxValue = LevelStep() * static_cast<float>(level);
    currentValue = startValue;
    if (engine::Slider* s = slider.Get()) {
        s->SetMaxValue(maxValue);
        s->SetValue(currentValue);
    }
}

void CollectHit::OnHit(float damage) {
    // Both running fills are finished, not dropped: the bar jumps to their end and canDecrease is
    // set before this hit adds its own fill.
    levelUpFillTween.Kill(true);
    sliderTween.Kill(true);
    currentValue = std::clamp(currentValue + damage, 0.0f, ValueCap);
    sliderTween = TweenSlider(currentValue, HitFillSeconds).OnComplete([this] { canDecrease = true; });
    // Checked against currentValue without waiting for the bar, so a filling hit levels up within
    // this call.
    CheckFull();
}

void CollectHit::CheckFull() {
    // One hit gives one level at most: with a step of 2 at level 1, 50 damage passes the maximum
    // of 2, and the slider goes to level 2 with maximum 4 and value 0.8.
    if (currentValue < maxValue) return;
    SetMaxValue();
    OnLevelUp();
}

void CollectHit::SetMaxValue() {
    levelUpFillTween.Kill();
    // The hit's own fill would run on toward the old value over the new level's bar; the level-up
    // fill takes its place and, as the hit's fill would have, lets the drain start when done.
    sliderTween.Kill();
    ++level;
    maxValue = LevelStep() * static_cast<float>(level);
    currentValue = maxValue * LevelUpStartShare;
    if (engine::Slider* s = slider.Get()) {
        s->SetMaxValue(maxValue);
        s->SetValue(0.0f);
    }
    levelUpFillTween =
        TweenSlider(currentValue, LevelUpFillSeconds).OnComplete([this] { canDecrease = true; });
}

void CollectHit::OnTriggerEnter(engine::Collider& other) {
    if (Bullet* bullet = other.GetComponent<Bullet>()) {
        OnHit(bullet->Damage());
        // Deactivated after its damage is read, so one bullet counts once here.
        bullet->GetGameObject().SetActive(false);
        return;
    }
    if (other.GetGameObject().CompareTag("Collector"))
        if (engine::Collider* own = baseCollider.Get()) own->SetEnabled(false);
}

} // namespace game
