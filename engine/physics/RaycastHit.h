#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

/// What a ray cast hit. `collider` is valid until its object is disabled or destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    /// World-space point of impact.
    glm::vec3 point{0.0f};
    /// Surface normal at the point, unit length.
    glm::vec3 normal{0.0f};
    /// Metres from the ray's origin to the point.
    float distance = 0.0f;
};

} // namespace engine
