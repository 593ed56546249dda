#pragma once
// TweenAnimation: a fade set up in content and played by code: the target graphic's alpha goes from
// fromAlpha to toAlpha over `duration` seconds (after `delay`), with `ease`. Playing turns the
// graphic's object on; a fade that ends transparent turns it off again, so an idle overlay costs
// nothing to draw. Whoever waits for the end connects to OnComplete().
//
// Without a target the animation still takes its time and completes, logged once: a panel waiting
// for its fade must never be stuck because content left the graphic out.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
}

namespace game {

class TweenAnimation : public engine::Component {
public:
    /// The image (or text) whose alpha fades.
    engine::Handle<engine::Graphic> target;
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    /// Seconds of the fade.
    float duration = 0.4f;
    /// Seconds before it starts.
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::Unset;
    /// Counts real time, untouched by the time scale.
    bool realTime = false;

    BOOST_DESCRIBE_CLASS(TweenAnimation, (engine::Component),
                         (target, fromAlpha, toAlpha, duration, delay, ease, realTime), (), ())

    /// Starts the fade from fromAlpha; a fade already running is dropped without completing.
    void Play();
    /// Between Play and the end of the fade.
    [[nodiscard]] bool IsPlaying() const { return tween.IsActive(); }
    /// Raised once at the end of every play.
    [[nodiscard]] engine::Signal<>& OnComplete() { return completed; }

private:
    void SetAlpha(float alpha);
    void Finished();

    engine::TweenHandle tween;
    engine::Signal<> completed;
    bool reportedNoTarget = false;
};

} // namespace game
