/*
 * Redraws a slider, its level label and an effect each time OnBarValueChanged is called, and pops
 * the bar after a minigame when a reward was flagged. The two motions have separate tweens,
 * barTween for the fill and punchTween for the scale, so one can be stopped without touching the
 * other.
 */
#include "game/track/UpgradeBarManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeBarManager)

void UpgradeBarManager::OnEnable() {
    // The subscription ends with the disable, so enabling again does not leave two handlers.
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::MinigameExit, *this, [this] { OnMinigameExit(); },
            EventManager::Lifetime::UntilDisable);
}

std::string UpgradeBarManager::LevelText(int level) {
    // Levels come in counted from 0: level 0 reads "Lv.1" with "Count" on the line below.
    return "Lv." + std::to_string(level + 1) + "\nCount";
}

void UpgradeBarManager::OnBarValueChanged(float barValue, float maxValue, int level, bool canAnimate) {
    if (engine::Slider* slider = evolveBarFillSlider.Get()) {
        slider->SetMaxValue(maxValue);
        if (canAnimate) {
            // The previous fill lands first, so this one starts from where the bar was sent.
            barTween.Complete();
            barTween = engine::Tween::To<float>(
                           [this] {
                               const engine::Slider* s = evolveBarFillSlider.Get();
                               return s ? s->Value() : 0.0f;
                           },
                           [this](float v) {
                               if (engine::Slider* s = evolveBarFillSlider.Get()) s->SetValue(v);
                           },
                           barValue, FillDuration)
                           .SetLink(*this);
        } else {
            // A fill still running would write its own value over this one on its next step.
            barTween.Kill();
            slider->SetValue(barValue);
        }
    }
    if (engine::Text* label = sliderLevelText.Get()) label->SetText(LevelText(level));
    PlayEffect();
}

void UpgradeBarManager::OnMinigameExit() {
    // The flag is used up here, so one reward gives one pop and later exits do nothing.
    if (!wonAnReward) return;
    wonAnReward = false;
    PlayEffect();
    engine::Transform& self = GetTransform();
    // The old punch is finished first because the next line reads the current scale; a
    // half-punched scale would become the new base. At scale 1.5 the punch is 0.3.
    punchTween.Kill(true);
    punchTween =
        engine::Tween::PunchScale(self, self.LocalScale() * RewardPunchShare, RewardPunchDuration, 0, 1.0f);
}

void UpgradeBarManager::PlayEffect() {
    if (engine::ParticleEmitter* fx = evolveFX.Get()) fx->Play(true);
}

} // namespace game
