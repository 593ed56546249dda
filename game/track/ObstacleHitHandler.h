#pragma once
// ObstacleHitHandler: the red screen flash of a push-back (a SceneSingleton). Each push-back lands the
// flash under way, then fades a full-screen image in to translucent red and out again.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Image;
}

namespace game {

class ObstacleHitHandler : public engine::SceneSingleton<ObstacleHitHandler> {
public:
    /// Red with alpha 150/255 at the height of the flash.
    static constexpr float FlashAlpha = 150.0f / 255.0f;
    /// Colour units per second, both ways.
    static constexpr float FlashSpeed = 8.0f;

    /// The full-screen image that flashes; clear when idle.
    engine::Handle<engine::Image> image;
    BOOST_DESCRIBE_CLASS(ObstacleHitHandler, (engine::SceneSingleton<ObstacleHitHandler>), (image), (), ())

public:
    /// Completes a running flash, then tweens the image to (1, 0, 0, FlashAlpha) and back to
    /// (1, 0, 0, 0), speed-based at FlashSpeed.
    void OnObstacleHit();
    /// True while a flash (either half) runs.
    [[nodiscard]] bool Flashing() const { return onHit.IsActive(); }

private:
    void FadeTo(float alpha);

    engine::TweenHandle onHit;
};

} // namespace game
