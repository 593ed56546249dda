/*
 * Turns a body's plain fields into Bullet state and passes velocities, forces and wake-ups on to
 * the solver. The setters store their field first and then have PhysicsWorld, when that service
 * exists, refresh the body; enabling and disabling go through the same service. Calls that touch
 * the running simulation test IsSimulated first, so a velocity set too early waits in the pending
 * fields, while a force given too early is dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using bt::ToBt;
using bt::ToGlm;

namespace {
float DragToDamping(float drag, float dt) {
    // Bullet scales velocity by (1 - damping)^dt; this matches 1 / (1 + drag dt) per step.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.628; Bullet then keeps 0.372^0.02,
    // about 0.980, of the velocity per step, the same as 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}
// A set bit gives its axis 0, a clear one 1: with only the y bit frozen the result is (1, 0, 1).
btVector3 Factor(uint32_t frozen, uint32_t x, uint32_t y, uint32_t z) {
    return btVector3(frozen & x ? 0.0f : 1.0f, frozen & y ? 0.0f : 1.0f, frozen & z ? 0.0f : 1.0f);
}
} // namespace

Rigidbody::~Rigidbody() {
    // An index of 0 or more means the body still waits in the world, which has to let go of it
    // before the Bullet object is deleted.
    if (parkedIndex >= 0)
        if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Forget(*this);
    delete body;
}

void Rigidbody::OnEnable() {
    GetWorld().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->RemoveBody(*this);
    // A pooled body comes back at rest.
    pendingVelocity = glm::vec3(0.0f);
    pendingAngularVelocity = glm::vec3(0.0f);
}

// Works from the current fields, not from what changed, so it can run again after any setter. The
// body must already exist and have its shape: neither is tested for null.
void Rigidbody::ApplySettings(bool trigger) {
    btRigidBody& b = *body;
    const PhysicsWorld& physics = GetWorld().Service<PhysicsWorld>();
    // The three flags decided here are cleared first, so a body that was kinematic or a trigger
    // before doesn't keep the old state.
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const auto* shape = b.getCollisionShape();
    if (isKinematic) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // Bullet takes mass 0 as immovable, so a zero or negative mass is raised to keep the body
        // dynamic.
        const float m = std::max(mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(m, inertia);
        b.setMassProps(m, inertia);
    }
    // The shape's collider decides whether the body pushes or only reports.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Must follow setMassProps, which marks a body of mass 0 as static; writing the flags now
    // leaves a kinematic body kinematic only.
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    const float dt = GetWorld().Clock().fixedDeltaTime;
    b.setDamping(DragToDamping(drag, dt), DragToDamping(angularDrag, dt));
    b.setLinearFactor(Factor(constraints, RigidbodyConstraints::FreezePositionX,
                             RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    b.setAngularFactor(Factor(constraints, RigidbodyConstraints::FreezeRotationX,
                              RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    const bool gravityOn = useGravity && !isKinematic;
    // The flag stops Bullet's world from handing the body its own gravity, which would undo the
    // zero vector set below.
    b.setFlags(gravityOn ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(gravityOn ? ToBt(physics.Gravity()) : btVector3(0, 0, 0));
    // Forced, because setActivationState leaves a body in DISABLE_DEACTIVATION as it is: one
    // turned dynamic again could then not fall asleep.
    if (isKinematic)
        b.forceActivationState(DISABLE_DEACTIVATION);
    else
        b.forceActivationState(ACTIVE_TAG);
}

void Rigidbody::SetMass(float value) {
    mass = value;
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}
void Rigidbody::SetDrag(float value) {
    drag = value;
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}
void Rigidbody::SetAngularDrag(float value) {
    angularDrag = value;
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}
void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}
void Rigidbody::SetKinematic(bool value) {
    // Setting the same value again neither stops nor refreshes the body.
    if (isKinematic == value) return;
    isKinematic = value;
    if (body && IsSimulated() && value) {
        pendingVelocity = glm::vec3(0.0f);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}
void Rigidbody::SetConstraints(uint32_t value) {
    constraints = value;
    if (PhysicsWorld* p = GetWorld().FindService<PhysicsWorld>()) p->RefreshBody(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    return IsSimulated() ? ToGlm(body->getLinearVelocity()) : pendingVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    pendingVelocity = value;
    // The value is already stored as pending, but a kinematic body's motion comes from its
    // transform, so Bullet isn't given it.
    if (!IsSimulated() || isKinematic) return;
    body->setLinearVelocity(ToBt(value));
    // The solver skips sleeping bodies, so real motion must wake this one; a zero velocity leaves
    // a resting body asleep.
    if (value != glm::vec3(0.0f)) body->activate();
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return IsSimulated() ? ToGlm(body->getAngularVelocity()) : pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    pendingAngularVelocity = value;
    if (!IsSimulated() || isKinematic) return;
    body->setAngularVelocity(ToBt(value));
    if (value != glm::vec3(0.0f)) body->activate();
}

bool Rigidbody::IsSleeping() const {
    return IsSimulated() && !isKinematic && !body->isActive();
}

void Rigidbody::WakeUp() {
    // The argument makes Bullet activate a kinematic body as well, which a plain activate() skips.
    if (IsSimulated()) body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!IsSimulated() || isKinematic) return;
    btRigidBody& b = *body;
    b.activate();
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides the force by the mass again, so this uses the same lower limit as
        // ApplySettings: 3 m/s² on 2 kg becomes a force of 6.
        b.applyCentralForce(f * std::max(mass, 1e-4f));
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Setting a velocity bypasses Bullet's linear factor, so it is multiplied in here to keep
        // frozen axes still.
        b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!IsSimulated() || isKinematic) return;
    btRigidBody& b = *body;
    b.activate();
    const btVector3 t = ToBt(torque);
    // Force and Impulse go through the inertia tensor; the other two modes add to the angular
    // velocity directly and so apply the angular factor themselves.
    switch (mode) {
    case ForceMode::Force:
        b.applyTorque(t);
        break;
    case ForceMode::Impulse:
        b.applyTorqueImpulse(t);
        break;
    case ForceMode::Acceleration:
        // Inertia ignored: the whole step's change of angular velocity at once.
        b.setAngularVelocity(b.getAngularVelocity() +
                             t * b.getAngularFactor() * GetWorld().Clock().fixedDeltaTime);
        break;
    case ForceMode::VelocityChange:
        b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
        break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!IsSimulated() || isKinematic) return;
    const glm::vec3 position = ToGlm(body->getCenterOfMassPosition());
    const float distance = glm::length(position - center);
    if (radius > 0.0f && distance > radius) return;
    // Range and falloff use the real centre; the lowered one only tilts the push. With force 100,
    // radius 10, modifier 3 and a body 4 m away along x, the strength is 60, the direction (0.8,
    // 0.6, 0) and the push (48, 36, 0).
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    glm::vec3 direction = position - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(direction);
    // A body right at the lowered centre has no direction to be pushed in, so it goes straight up
    // instead of dividing by zero.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * strength, mode);
}

} // namespace engine
