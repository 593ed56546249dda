/*
 * Lists the camera while it is enabled and computes the pose it asks for: position from follow,
 * rotation from lookAt, each falling back to the object's own transform.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/RenderRegistry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

ENGINE_REGISTER_COMPONENT(VirtualCamera)

void VirtualCamera::OnEnable() {
    static uint64_t sequence = 0;
    // Each enabling takes a higher number, shared by all virtual cameras and starting at 1, so the
    // one enabled last has the highest.
    enableSequence = ++sequence;
    GetWorld().Service<RenderRegistry>().virtualCameras.Add(*this);
    GetWorld().Service<CameraDirector>();
}

void VirtualCamera::OnDisable() {
    GetWorld().Service<RenderRegistry>().virtualCameras.Remove(*this);
}

CameraPose VirtualCamera::State() const {
    CameraPose pose;
    const Transform& own = GetTransform();
    const Transform* followed = follow.Get();
    // followOffset is added in world axes and does not turn with the followed object.
    pose.position = followed ? followed->Position() + followOffset : own.Position();
    pose.rotation = own.Rotation();
    if (const Transform* target = lookAt.Get()) {
        // Aims from the position just chosen: following and looking at a target at the origin with
        // followOffset (0, 5, -10) and no lookAtOffset gives (0, -5, 10).
        const glm::vec3 dir = target->Position() + lookAtOffset - pose.position;
        // A direction this short cannot be normalized reliably, so the object's own rotation
        // stays.
        if (glm::length(dir) > 1e-5f) {
            const glm::vec3 forward = glm::normalize(dir);
            // Straight up or down has no horizon to keep; keep the previous rotation's up instead.
            const glm::vec3 up = std::abs(glm::dot(forward, glm::vec3(0, 1, 0))) > 0.999f
                                     ? pose.rotation * glm::vec3(0, 0, 1)
                                     : glm::vec3(0, 1, 0);
            pose.rotation = glm::quatLookAtLH(forward, up);
        }
    }
    pose.fieldOfView = fieldOfView;
    return pose;
}

} // namespace engine
