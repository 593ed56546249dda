/*
 * Drives the sideways sweep with two tweens in turn: one leg from wherever the object stands to an
 * end point, whose completion starts an endless yoyo between both ends. Enabling starts it and
 * disabling kills the tween, so the next enable begins with a first leg again.
 */
#include "game/enemies/LeftRightMovement.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/services/FloatText.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(LeftRightMovement)

void LeftRightMovement::OnEnable() {
    if (movement) LeftRightMove();
}

void LeftRightMovement::OnDisable() {
    moveTween.Kill();
    looping = false;
}

void LeftRightMovement::LeftRightMove() {
    if (!movement) return;
    // Written as a negated test so that a NaN speed is refused along with zero and negative ones.
    if (!(moveSpeed > 0.0f)) {
        engine::Log::Error("LeftRightMovement \"" + GetTransform().Path() + "\": moveSpeed is " +
                               FloatText(moveSpeed) +
                               "; give it the sweep's speed in units per second (above 0), or set movement "
                               "to false for an object that stands.",
                           this);
        return;
    }
    // With moveAmount 5 and the object at x 2, moveAmount becomes -5: the first leg runs to -5 and
    // the yoyo then heads for 5.
    if (GetTransform().Position().x > 0.0f) moveAmount = -moveAmount;
    moveTween.Kill();
    looping = false;
    moveTween = engine::Tween::MoveX(GetTransform(), moveAmount, moveSpeed)
                    .SetSpeedBased()
                    .SetEase(moveEase)
                    .OnComplete([this] { SweepBackAndForth(); });
}

void LeftRightMovement::SweepBackAndForth() {
    looping = true;
    moveTween = engine::Tween::MoveX(GetTransform(), -moveAmount, moveSpeed)
                    .SetSpeedBased()
                    .SetEase(moveEase)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
