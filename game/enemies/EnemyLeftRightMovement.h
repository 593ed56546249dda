#pragma once
// EnemyLeftRightMovement: the side-to-side walk of an enemy across the track, between the world x
// values -moveAmount and +moveAmount, looping until killed. The walk starts with the component
// (when `movement`), stops on a hit and is resumed by the Enemy; each change of direction swaps the
// animation flags "WalkLeft" and "WalkRight".
//
// The enemy faces the squad (-z), so its left is world +x: the walk from the right half of the track
// heads for +moveAmount first with "WalkLeft". A walk resumed on the left half (x < 0) turns
// moveAmount round each time, so the end it heads for first alternates from one resume to the next.
//
// An Animator starts afresh when it is enabled: list it before this component on the object, or the
// flags of the walk started on enable are lost.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Animator;
}

namespace game {

class EnemyLeftRightMovement : public engine::Component {
public:
    /// Gets the walk flags.
    engine::Handle<engine::Animator> animator;
    /// Whether this enemy walks at all.
    bool movement = false;
    /// Units per second.
    float moveSpeed = 10.0f;
    engine::Ease moveEase = engine::Ease::Linear;
    /// World x of the walk's end points (its sign is turned round as described above).
    float moveAmount = 5.0f;
    BOOST_DESCRIBE_CLASS(EnemyLeftRightMovement, (engine::Component),
                         (animator, movement, moveSpeed, moveEase, moveAmount), (), ())

public:
    /// Starts (or restarts) the walk from where the enemy stands; does nothing unless `movement`.
    void LeftRightMove();
    /// Stops the walk where it stands and clears both walk flags; does nothing unless `movement`.
    void KillMovement();

    /// Direction changes so far, counted from the last LeftRightMove; its parity picks the flag.
    [[nodiscard]] int MoveIndex() const { return moveIndex; }
    [[nodiscard]] bool IsWalking() const { return moveTween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchDirection();
    void WalkOut();
    void WalkBack();

    int moveIndex = 0;
    engine::TweenHandle moveTween;
};

} // namespace game
