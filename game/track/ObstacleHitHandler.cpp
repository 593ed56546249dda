#include "game/track/ObstacleHitHandler.h"

#include "engine/content/Content.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ObstacleHitHandler)

void ObstacleHitHandler::OnObstacleHit() {
    // Landing the red half of a flash starts its fade, which is kept in onHit too; landing that as well
    // leaves one tween at a time on the image's colour.
    onHit.Kill(true);
    onHit.Kill(true);
    FadeTo(FlashAlpha);
}

void ObstacleHitHandler::FadeTo(float alpha) {
    if (!image) return;
    // Linked to the handler, whose completion callback it runs; the image is reached through its
    // handle, so an image destroyed first is simply no longer written.
    const engine::Handle<engine::Image> target = image;
    onHit = engine::Tween::To(
                [target] {
                    return target ? target->color : engine::Color{1.0f, 0.0f, 0.0f, 0.0f};
                },
                [target](engine::Color c) {
                    if (engine::Image* i = target.Get()) i->color = c;
                },
                engine::Color{1.0f, 0.0f, 0.0f, alpha}, FlashSpeed)
                .SetSpeedBased()
                .SetLink(*this);
    if (alpha > 0.0f) onHit.OnComplete([this] { FadeTo(0.0f); });
}

} // namespace game
