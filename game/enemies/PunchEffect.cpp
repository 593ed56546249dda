/*
 * Plays a scale punch on its target for a bullet hit or a direct call, and runs an optional action
 * when the punch lands. punchTween and pendingComplete belong together: a completed punch resets
 * the scale, then takes the action out and runs it, while KillPunchEffect drops both.
 */
#include "game/enemies/PunchEffect.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/runner/Bullet.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PunchEffect)

engine::Transform& PunchEffect::Target() const {
    return root ? *root.Get() : GetTransform();
}

void PunchEffect::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<Bullet>()) PunchFeedback();
}

void PunchEffect::PunchFeedback() {
    PunchFeedback(nullptr);
}

void PunchEffect::PunchFeedback(std::function<void()> onComplete) {
    // Must come before the new action is stored: completing the old punch runs its callback, which
    // would otherwise take the new action and run it early.
    punchTween.Kill(true);
    // Kept here rather than in the tween: the tween's callback holds only `this`.
    pendingComplete = std::move(onComplete);
    const GameConfig* config = GameConfig::Instance();
    const float power = config ? config->PunchEffectPower : 0.25f;
    const float time = config ? config->PunchEffectTime : 0.25f;
    engine::Transform& target = Target();
    punchTween =
        engine::Tween::PunchScale(target, glm::vec3(1.0f) * power, time, 10, 1.0f).OnComplete([this] {
            Target().SetLocalScale(glm::vec3(1.0f));
            // Moved out and cleared before the call, so an action that starts another punch does
            // not have that punch's own action wiped.
            std::function<void()> done = std::move(pendingComplete);
            pendingComplete = nullptr;
            if (done) done();
        });
}

void PunchEffect::KillPunchEffect() {
    punchTween.Kill(false);
    pendingComplete = nullptr;
}

void PunchEffect::OnDisable() {
    KillPunchEffect();
}

} // namespace game
