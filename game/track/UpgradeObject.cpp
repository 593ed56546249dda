/*
 * Turns bullet hits into levels: OnTriggerEnter passes a bullet's damage to OnHit, which adds it
 * to currentHealth and, once health is reached, raises the level and calls SetValues to start the
 * next bar. currentHealth is the real state; the slider trails behind it through doValueTween, so
 * game decisions must not read the bar.
 */
#include "game/track/UpgradeObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/runner/Bullet.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeObject)

void UpgradeObject::OnEnable() {
    // With nothing collected, the subtraction in SetValues clamps to 0, so the bar starts empty.
    currentHealth = 0.0f;
    ShowModelOf(level);
    SetValues();
}

void UpgradeObject::Start() {
    const std::string where = "UpgradeObject \"" + GetTransform().Path() + "\": ";
    // Written as a negation so that NaN is reported too.
    if (!(health > 0.0f))
        engine::Log::Error(where + "health is " + std::to_string(health) +
                               "; give it the damage (above 0) the first level needs, or every hit levels up",
                           this);
    if (models.empty()) engine::Log::Error(where + "models is empty; list one model per level", this);
    if (!slider || !firstLevelText || !lastLevelText)
        engine::Log::Error(where + "slider, firstLevelText and lastLevelText must name the bar and labels",
                           this);
}

void UpgradeObject::ShowModelOf(int forLevel) {
    if (models.empty()) return;
    // Past the last model the last one stays.
    const int shown = std::clamp(forLevel - 1, 0, static_cast<int>(models.size()) - 1);
    for (size_t i = 0; i < models.size(); ++i)
        if (engine::GameObject* model = models[i].Get()) model->SetActive(static_cast<int>(i) == shown);
}

void UpgradeObject::SetValues() {
    // The surplus is taken against the old threshold, so this must come before health grows. With
    // 8 of 10 filled, a hit of 5 makes 13 and leaves 3; at level 2 with an increase of 5 the next
    // threshold is 15.
    currentHealth = std::clamp(currentHealth - health, 0.0f, HealthCap);
    health += healthIncreaseAmount * static_cast<float>(level - 1);
    if (engine::Text* first = firstLevelText.Get()) first->SetText(std::to_string(level));
    if (engine::Text* last = lastLevelText.Get()) last->SetText(std::to_string(level + 1));
    if (engine::Slider* s = slider.Get()) s->SetMaxValue(health);
    doValueTween.Kill();
    doValueTween = TweenSlider(currentHealth);
}

engine::TweenHandle UpgradeObject::TweenSlider(float end) {
    if (!slider) return {};
    return engine::Tween::To<float>(
               [this] {
                   const engine::Slider* bar = slider.Get();
                   return bar ? bar->Value() : 0.0f;
               },
               [this](float v) {
                   if (engine::Slider* bar = slider.Get()) bar->SetValue(v);
               },
               end, FillSeconds)
        .SetLink(*this);
}

void UpgradeObject::OnHit(float damage) {
    currentHealth += damage;
    doValueTween.Kill(true);
    doValueTween = TweenSlider(currentHealth);
    // One hit raises the level by one at most. A surplus that already meets the new threshold
    // waits for the next hit.
    if (currentHealth < health) return;
    // Lands the fill just started, so the bar reaches the hit's value before SetValues changes the
    // maximum and sends it to the surplus.
    doValueTween.Kill(true);
    ++level;
    ShowModelOf(level);
    SetValues();
}

void UpgradeObject::OnTriggerEnter(engine::Collider& other) {
    if (Bullet* bullet = other.GetComponent<Bullet>()) {
        // The bullet is switched off before the hit counts; its damage is still readable
        // afterwards.
        bullet->GetGameObject().SetActive(false);
        OnHit(bullet->Damage());
    }
}

} // namespace game
