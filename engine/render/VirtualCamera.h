#pragma once
// VirtualCamera: a place the main camera can be. The enabled, active virtual camera of highest
// priority drives the main camera (ties: the one enabled last); when that changes, the camera blends
// to the new one over the new one's blendTime (CameraDirector, after LateUpdate).
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraPose.h"

#include <cstdint>

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 10;
    /// With a follow target the camera stands at follow's position + followOffset (world axes);
    /// without one, at this object's position.
    Handle<Transform> follow;
    glm::vec3 followOffset{0.0f};
    /// With a look-at target the camera looks at its position + lookAtOffset; without one it keeps
    /// this object's rotation.
    Handle<Transform> lookAt;
    glm::vec3 lookAtOffset{0.0f};
    /// Degrees; 0 keeps the camera's own field of view.
    float fieldOfView = 0.0f;
    /// Seconds (game time) of the blend into this camera; 0 cuts.
    float blendTime = 2.0f;

    BOOST_DESCRIBE_CLASS(VirtualCamera, (Component),
                         (priority, follow, followOffset, lookAt, lookAtOffset, fieldOfView, blendTime), (),
                         ())

    /// Where this virtual camera wants the camera now.
    [[nodiscard]] CameraPose State() const;

    int listSlot = -1;           // RenderRegistry's
    uint64_t enableSequence = 0; // breaks priority ties: later wins

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
