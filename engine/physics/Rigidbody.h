#pragma once
// Rigidbody: makes its object's colliders (and those of its children without a body of their own)
// move as one body. Dynamic bodies are moved by the solver and written back to their transform after
// each fixed step; kinematic bodies follow their transform and push dynamic ones.
//
// The body's shape is its first collider on the same object; further colliders attached to it
// (on children, or a second one on the object) follow their transforms like kinematic shapes and take
// part in contacts and triggers on the body's behalf. A body without a collider on its own object is
// not simulated.
//
// Fields are read when the body enters the world; after that, change them through the setters.
#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

#include <boost/container/small_vector.hpp>
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    /// Kilograms, above 0.
    float mass = 1.0f;
    /// Linear drag, 1/s: each step the velocity is divided by (1 + drag x dt).
    float drag = 0.0f;
    /// Angular drag, 1/s, as drag.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// RigidbodyConstraints bits.
    uint32_t constraints = RigidbodyConstraints::None;

    BOOST_DESCRIBE_CLASS(Rigidbody, (Component),
                         (mass, drag, angularDrag, useGravity, isKinematic, constraints), (), ())

    void SetMass(float value);
    void SetDrag(float value);
    void SetAngularDrag(float value);
    void SetUseGravity(bool value);
    void SetKinematic(bool value);
    void SetConstraints(uint32_t value);

    /// World-space velocity, m/s.
    [[nodiscard]] glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& value);
    /// World-space angular velocity, radians/s.
    [[nodiscard]] glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);

    /// A force through the centre of mass. Kinematic bodies ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A world-space torque (N·m, or its equivalents per mode).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// A push away from `center`: the strength falls linearly from `force` at the centre to 0 at
    /// `radius` (0 radius: no falloff) and is 0 beyond it. The push comes from `upwardsModifier`
    /// metres below the centre, so a positive modifier lifts the body.
    void AddExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Simulated now (in the world with a shape).
    [[nodiscard]] bool IsSimulated() const { return body != nullptr && primarySlot >= 0; }
    /// Resting, skipped by the solver until something touches it or a force wakes it.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void ApplySettings(bool trigger);

    btRigidBody* body = nullptr; // owned; made when the first collider takes it as its shape
    int32_t primarySlot = -1;    // slot of the collider whose shape the body uses
    int32_t id = 0;              // nonzero while registered; colliders of one body never pair
    bool registered = false;
    int32_t parkedIndex = -1; // the body waits in the world, out of every pair (see PhysicsWorld)
    // The colliders on this object and under it, found once and looked for again only when the
    // world's hierarchy or its set of colliders has changed since.
    // Most bodies hold one or two colliders: those live inside the body, no allocation of their own.
    boost::container::small_vector<Collider*, 4> subtreeColliders;
    uint64_t subtreeHierarchy = ~uint64_t{0};
    uint64_t subtreeCensus = ~uint64_t{0};
    glm::vec3 pendingVelocity{0.0f};
    glm::vec3 pendingAngularVelocity{0.0f};
};

} // namespace engine
