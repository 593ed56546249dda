#pragma once
// PlinkoBallObject: a ball a dying enemy drops (pool PlinkoBallObject). The enemy throws it up, then
// it flies to the in-game ball counter: 1.5 s of real time after the flight is asked for it shrinks to
// half its size over 0.6 s, and from 1.5 s of game time on it moves every frame toward the counter
// (followed as it moves) at GameConfig::BarObjectPieceSpeed. Within 0.5 units of it, it raises the
// count by one, shows NewBallFx, plays NewBall and goes back to its pool. A ball disabled on the way
// stops flying for good.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class PlinkoBallObject final : public engine::Component {
public:
    /// Seconds before the ball flies (game time), and before it shrinks (real time).
    static constexpr float FlightDelay = 1.5f;
    static constexpr float ShrinkDelay = 1.5f;
    static constexpr float ShrinkDuration = 0.6f;
    /// Added to the counter's point, after GameConfig::ScreenMoveOffset.
    static constexpr glm::vec3 TargetOffset{-0.9f, -2.0f, 2.2f};

    engine::Handle<engine::Rigidbody> rb;
    BOOST_DESCRIBE_CLASS(PlinkoBallObject, (engine::Component), (rb), (), ())

    /// An upward throw, as a board object's (radius 1, upward modifier 1).
    void ApplyExplosionForce(float force);
    /// Starts the flight (one under way starts over).
    void MoveToBar();

    /// Waiting out its delay or flying.
    [[nodiscard]] bool IsFlying() const { return disposable.IsActive(); }
    /// The target of the last flight step.
    [[nodiscard]] const glm::vec3& WorldPos() const { return worldPos; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FlyStep();

    engine::Subscription disposable;
    engine::TweenHandle shrinkTween;
    glm::vec3 worldPos{0.0f};
    glm::vec3 direction{0.0f};
};

} // namespace game
