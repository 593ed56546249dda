#pragma once
// ObjectMovement: a track object that sets off along a path of points once a bullet hits it,
// rolling as it goes, and (when canDisable) shrinks away at the last point. The first hit starts it;
// later hits change nothing. The bullet itself is left to the object's other components.
//
// The path points are read in the space of root's parent (their local x and z; root stays at local
// y 0), so they belong beside root under the same parent.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class ObjectMovement : public engine::Component {
public:
    /// Turn toward each next point.
    bool canRotate = true;
    /// Vanish at the end of the path.
    bool canDisable = true;
    /// Roll about root's x axis while moving.
    bool canRool = true;
    /// The path, in order.
    std::vector<engine::Handle<engine::Transform>> pathPoints;
    /// What moves, turns and rolls.
    engine::Handle<engine::Transform> root;
    BOOST_DESCRIBE_CLASS(ObjectMovement, (engine::Component), (canRotate, canDisable, canRool, pathPoints, root), (),
                         ())

public:
    static constexpr float MoveSpeed = 10.0f;
    static constexpr float TurnDuration = 0.2f;
    static constexpr float RollDegreesPerSecond = 10.0f;
    static constexpr float VanishScale = 0.1f;
    static constexpr float VanishDuration = 0.2f;

    /// Sets off toward the first point, once; does nothing while moving or with no path.
    void StartMoving();

    void OnTriggerEnter(engine::Collider& other) override;

    [[nodiscard]] bool IsMoving() const { return isMoving; }
    /// The path point being headed for (the number of points once the path is done).
    [[nodiscard]] int MoveIndex() const { return moveIndex; }

protected:
    void OnDisable() override;

private:
    void MoveToPoint();
    void Arrived();

    bool isMoving = false;
    int moveIndex = 0;
    engine::TweenHandle moveTween;
    engine::TweenHandle turnTween;
    engine::TweenHandle rollTween;
};

} // namespace game
