#pragma once
// LeftRightMovement: sweeps a track object from side to side between world x -moveAmount and
// +moveAmount while it is enabled. The first leg heads for +moveAmount from the left half (or the
// centre line) and for the other end from the right half: an object right of centre turns
// moveAmount round, and keeps it turned, so each re-enable there flips the first direction again.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace game {

class LeftRightMovement : public engine::Component {
public:
    /// Whether the object sweeps at all.
    bool movement = false;
    /// Units per second.
    float moveSpeed = 20.0f;
    /// Unset leaves the tween's default curve.
    engine::Ease moveEase = engine::Ease::Unset;
    /// World x of the sweep's end points.
    float moveAmount = 5.0f;
    BOOST_DESCRIBE_CLASS(LeftRightMovement, (engine::Component), (movement, moveSpeed, moveEase, moveAmount), (),
                         ())

public:
    /// Starts the sweep from where the object stands; does nothing unless `movement`.
    void LeftRightMove();

    [[nodiscard]] bool IsSweeping() const { return moveTween.IsActive(); }
    /// False on the first leg, true once the endless back-and-forth has begun.
    [[nodiscard]] bool IsLooping() const { return looping; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SweepBackAndForth();

    engine::TweenHandle moveTween;
    bool looping = false;
};

} // namespace game
