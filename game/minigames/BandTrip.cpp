/*
 * Provides the two tweened legs of a rider's trip: a hop onto the band, then a slide into the
 * minigame area. Neither leg starts the other; the caller does that, for instance from the landed
 * callback. When the band or area is missing, the leg returns an empty handle and its callback is
 * never called, so callers must not rely on it alone.
 */
#include "game/minigames/BandTrip.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/minigames/BandManager.h"

#include <utility>

namespace game::BandTrip {

namespace {
// The tuning's defaults, for a scene without a GameConfig.
constexpr float DefaultJumpSpeed = 3.0f;
constexpr float DefaultForwardSpeed = 10.0f;
} // namespace

engine::TweenHandle JumpOnto(engine::Transform& rider, int index, engine::TweenCallback landed) {
    // Runs before the band lookup, so the rider leaves its parent even when no jump follows.
    rider.SetParent(nullptr, true);
    const BandManager* band = BandManager::Instance();
    if (!band) return {};
    const glm::vec3 onBand = band->GetBandPosition();
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BandObjectJumpSpeed : DefaultJumpSpeed;
    // Only x and y come from the band: a rider at z 40 lands at z 41. Rider 0 leaves at once, and
    // each later index waits one more LeaveInterval.
    return engine::Tween::Jump(rider, glm::vec3(onBand.x, onBand.y, rider.Position().z + 1.0f), JumpHeight, Jumps,
                               speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetDelay(static_cast<float>(index) * LeaveInterval)
        .OnComplete(std::move(landed));
}

engine::TweenHandle RideIntoArea(engine::Transform& rider, engine::TweenCallback arrived) {
    const BandManager* band = BandManager::Instance();
    engine::Transform* area = band ? band->GetMinigamePos() : nullptr;
    if (!area) return {};
    // Must precede the move, since local z 0 is meant in the area's space.
    rider.SetParent(area, true);
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BandForwardSpeed : DefaultForwardSpeed;
    // The third argument is a speed here, not a duration: from local z -20 at 10 the ride takes 2
    // seconds.
    return engine::Tween::LocalMoveZ(rider, 0.0f, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(arrived));
}

} // namespace game::BandTrip
