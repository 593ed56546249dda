#pragma once
// CameraAspectSetter: forces a camera's width-over-height from a shared value when it is created, so
// every camera that reads the same FloatVariable frames the scene alike whatever the screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Camera;
}

namespace game {

class FloatVariable;

class CameraAspectSetter final : public engine::Component {
public:
    /// The aspect ratio to force (width over height; 0 follows the screen).
    FloatVariable* aspect = nullptr;
    /// The camera of this object.
    engine::Handle<engine::Camera> camera;

    BOOST_DESCRIBE_CLASS(CameraAspectSetter, (engine::Component), (aspect, camera), (), ())

protected:
    void Awake() override;
};

} // namespace game
