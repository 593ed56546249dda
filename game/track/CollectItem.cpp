/*
 * Collects bullet damage on a bar and swaps the item's model with each level. OnTriggerEnter
 * passes a bullet to OnHit and HitFeedback; OnHit adds the damage at once, but CheckFull waits for
 * the end of the fill tween. A full bar then runs LevelUpEffect, SetMaxValue and SetTexts, in that
 * order, as the labels are built from the level that SetMaxValue raises. Enabling resets the value
 * and threshold but keeps level, modelIndex and totalValue.
 */
#include "game/track/CollectItem.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/enemies/DamageTextManager.h"
#include "game/runner/Bullet.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/services/PoolManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(CollectItem)

namespace {

float LevelStep() {
    const GameConfig* config = GameConfig::Instance();
    return config ? static_cast<float>(config->CollectItemLevelUpValueIncreaseAmount) : 2.0f;
}

} // namespace

void CollectItem::OnEnable() {
    currentValue = startValue;
    // With a step of 2, level 0 needs 2 to level up.
    levelUpValue = LevelStep() * static_cast<float>(level + 1);
    ShowOnly(modelIndex);
    if (engine::Slider* s = slider.Get()) {
        s->SetMaxValue(levelUpValue);
        s->SetValue(currentValue);
    }
    SetTexts();
}

void CollectItem::Start() {
    const std::string where = "CollectItem \"" + GetTransform().Path() + "\": ";
    if (!baseCollider)
        engine::Log::Error(where + "baseCollider is not set; name the item's trigger volume, or the squad "
                                   "cannot switch it off",
                           this);
    if (models.empty()) engine::Log::Error(where + "models is empty; list one model per level", this);
    if (!slider || !firstText || !lastText)
        engine::Log::Error(where + "slider, firstText and lastText must name the item's bar and labels",
                           this);
}

void CollectItem::ShowOnly(int index) {
    // An index that matches no model hides them all; unset handles are passed over.
    for (size_t i = 0; i < models.size(); ++i)
        if (engine::GameObject* model = models[i].Get()) model->SetActive(static_cast<int>(i) == index);
}

engine::TweenHandle CollectItem::TweenSlider(float end, float seconds) {
    // Starts from the value the bar shows now, so a fill that replaces another one goes on without
    // a jump.
    return engine::Tween::To<float>(
               [this] {
                   const engine::Slider* s = slider.Get();
                   return s ? s->Value() : 0.0f;
               },
               [this](float v) {
                   if (engine::Slider* s = slider.Get()) s->SetValue(v);
               },
               end, seconds)
        .SetLink(*this);
}

void CollectItem::OnTriggerEnter(engine::Collider& other) {
    if (Bullet* bullet = other.GetComponent<Bullet>()) {
        OnHit(bullet->Damage());
        // Needs the bullet's position and damage, so it comes before the bullet is deactivated.
        HitFeedback(*bullet);
        bullet->GetGameObject().SetActive(false);
        return;
    }
    if (other.GetGameObject().CompareTag("Player"))
        if (engine::Collider* own = baseCollider.Get()) own->SetEnabled(false);
}

void CollectItem::OnHit(float damage) {
    // Finishes the new level's opening fill first, so the bar stands at currentValue before this
    // hit is added.
    levelUpFillTween.Kill(true);
    // Killed without its check: a hit that follows within the fill time postpones the level-up.
    sliderTween.Kill();
    // Level-ups cut currentValue back but leave this sum alone.
    totalValue += damage;
    currentValue += damage;
    // Hits closer together than the fill time add up and are checked once, after the last of them.
    // The check gives one level whatever the sum, because SetMaxValue overwrites the surplus.
    sliderTween = TweenSlider(currentValue, HitFillSeconds).OnComplete([this] {
        if (engine::Slider* s = slider.Get()) s->SetValue(currentValue);
        CheckFull();
    });
}

void CollectItem::HitFeedback(const Bullet& bullet) {
    const glm::vec3 at = bullet.GetTransform().Position();
    // Each manager is optional: one that is absent drops its own part of the feedback and the rest
    // still plays.
    if (DamageTextManager* texts = DamageTextManager::Instance())
        texts->GetText(at + DamageTextOffset, bullet.Damage());
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Medium);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::HitSound);
    PoolManager::SpawnEffect(PoolName::HitFX, at + HitFxOffset);
}

void CollectItem::CheckFull() {
    // Reaching the threshold exactly counts as full.
    if (levelUpValue > currentValue) return;
    LevelUpEffect();
    SetMaxValue();
    SetTexts();
}

void CollectItem::LevelUpEffect() {
    if (engine::Transform* root = modelRoot.Get()) {
        // Completing a spin under way runs its reset below, so the next relative turn starts from
        // the upright pose and not from a half-turned one.
        rotateTween.Kill(true);
        // The angle itself is animated from 0 to 360; taken as a rotation, a full turn equals no
        // turn and nothing would move.
        rotateTween = engine::Tween::LocalRotate(*root, glm::vec3(0.0f, 360.0f, 0.0f), SpinSeconds,
                                                 engine::RotateMode::Numeric)
                          .SetRelative()
                          .OnComplete([this] {
                              // Back to identity, so leftovers of the turn don't build up. Any
                              // other local rotation modelRoot had is lost here too.
                              if (engine::Transform* r = modelRoot.Get())
                                  r->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                          });
    }
    PoolManager::SpawnEffect(PoolName::NewEvolveFX, GetTransform().Position() + LevelUpFxOffset);
}

void CollectItem::SetMaxValue() {
    levelUpFillTween.Kill();
    // Must come before the threshold is raised, as the share is of the old one: from a threshold
    // of 2 the value becomes 0.67 on a new bar of 4. The bar runs down to it from where it stood.
    currentValue = levelUpValue * LevelUpStartShare;
    levelUpFillTween = TweenSlider(currentValue, LevelUpFillSeconds);

    if (!models.empty())
        if (engine::GameObject* old = models[static_cast<size_t>(modelIndex)].Get()) old->SetActive(false);
    ++level;
    // With three models the index stops at 2 while level goes on rising. The clamp also keeps the
    // index valid for the unchecked accesses around it.
    modelIndex = models.empty() ? 0 : std::clamp(modelIndex + 1, 0, static_cast<int>(models.size()) - 1);
    // Uses the level just raised, so with a step of 2 the thresholds run 2, 4, 8, 14.
    levelUpValue += LevelStep() * static_cast<float>(level);
    if (engine::Slider* s = slider.Get()) s->SetMaxValue(levelUpValue);
    if (!models.empty())
        if (engine::GameObject* shown = models[static_cast<size_t>(modelIndex)].Get()) shown->SetActive(true);
}

void CollectItem::SetTexts() {
    if (engine::Text* first = firstText.Get()) first->SetText(std::to_string(level + 1));
    if (engine::Text* last = lastText.Get()) last->SetText(std::to_string(level + 2));
}

void CollectItem::DisableCanvas() {
    if (engine::GameObject* go = canvas.Get()) go->SetActive(false);
}

} // namespace game
