#pragma once
// OpenTheGate: a double door that swings open when the squad reaches its trigger volume. Nothing
// closes it again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Transform;
}

namespace game {

class OpenTheGate : public engine::Component {
public:
    static constexpr float OpenDuration = 0.5f;

    /// The two door wings; they turn to local yaw 90 and 270 degrees.
    engine::Handle<engine::Transform> left;
    engine::Handle<engine::Transform> right;

    BOOST_DESCRIBE_CLASS(OpenTheGate, (engine::Component), (left, right), (), ())

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::TweenHandle leftTween;
    engine::TweenHandle rightTween;
};

} // namespace game
