#pragma once
#include <glm/vec3.hpp>

namespace engine {

/// One live particle. Positions are world space, or the emitter's local space when it simulates locally.
struct Particle {
    glm::vec3 position{0.0f};
    float age = 0.0f; // seconds lived
    glm::vec3 velocity{0.0f};
    float lifetime = 1.0f; // seconds it lives
    float size = 1.0f;     // world units at birth
};

} // namespace engine
