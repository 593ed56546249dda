/*
 * Runs one alpha fade at a time: Play replaces the running tween, each step writes the target's
 * alpha, and the end goes through Finished, which tells the listeners.
 */
#include "game/ui/TweenAnimation.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TweenAnimation)

void TweenAnimation::Play() {
    tween.Kill();
    engine::Graphic* graphic = target.Get();
    if (graphic) {
        graphic->GetGameObject().SetActive(true);
        // Written at once, since the first tween step may come only after the delay.
        SetAlpha(fromAlpha);
        tween = engine::Tween::FromTo<float>(fromAlpha, toAlpha, duration, [this](float a) {
                    SetAlpha(a);
                }).SetLink(*this);
    } else {
        if (!reportedNoTarget)
            engine::Log::Warning("TweenAnimation on \"" + GetTransform().Path() +
                                     "\": no target graphic; the fade only waits out its duration",
                                 this);
        reportedNoTarget = true;
        // Writes nothing but keeps the timing, so the shared setup below still leads to Finished.
        tween = engine::Tween::FromTo<float>(0.0f, 1.0f, duration, [](float) {}).SetLink(*this);
    }
    tween.SetDelay(delay).SetEase(ease).SetRealTime(realTime).OnComplete([this] { Finished(); });
}

void TweenAnimation::SetAlpha(float alpha) {
    if (engine::Graphic* graphic = target.Get()) graphic->color.a = alpha;
}

void TweenAnimation::Finished() {
    if (engine::Graphic* graphic = target.Get(); graphic && toAlpha <= 0.0f)
        graphic->GetGameObject().SetActive(false);
    // Emitted last, so a listener that calls Play again does not have its graphic switched off
    // afterwards.
    completed.Emit();
}

} // namespace game
