#pragma once
// What a contact callback receives. Everything here lives in arrays the physics world owns for the
// step being reported: read it inside the callback, never keep the reference or the span.
#include <glm/vec3.hpp>

#include <span>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point of a contact, in world space.
struct ContactPoint {
    glm::vec3 point{0.0f};
    /// Unit normal pointing from the other collider towards the receiver.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Negative when the shapes interpenetrate, in metres.
    float separation = 0.0f;
};

/// A contact between the receiver and `collider`, delivered by OnCollisionEnter/Stay/Exit.
struct Collision {
    /// The other side's collider (never null while the callback runs).
    Collider* collider = nullptr;
    /// The other side's attached body, or null for a collider without one.
    Rigidbody* rigidbody = nullptr;
    /// The other side's object.
    GameObject* gameObject = nullptr;
    /// The receiver's velocity minus the other side's, m/s, at the end of the step.
    glm::vec3 relativeVelocity{0.0f};
    /// Contact points of this step; empty for Exit.
    std::span<const ContactPoint> contacts;
};

} // namespace engine
