#pragma once
// Collider: a shape on an object, posed and scaled by the object's transform. It is in the physics
// world exactly from its OnEnable to its OnDisable: enabling it (or activating its object) adds it;
// disabling, deactivating or destroying takes it out at once. A collider belongs to the nearest Rigidbody on
// its object or above it (the attached body), looked up again whenever its object or an ancestor changes
// parent; without one it is static: it may still be moved through its transform, but pairs of two colliders
// without a body never report. A static collider added or moved wakes the sleeping bodies it comes to or
// leaves; a solid collider taken out wakes those it held up.
//
// Changing a field after the collider is enabled takes effect through Refresh() (the setters call it).
#include "engine/core/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider() { ++census; }
    ~Collider() override;

    /// Local offset of the shape's centre from the object's origin, in the object's (scaled) axes.
    glm::vec3 center{0.0f};
    /// A trigger reports overlaps (OnTrigger*) and pushes nothing.
    bool isTrigger = false;

    /// The body this collider moves with, or null when it is static.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const { return attached; }
    /// In the physics world now.
    [[nodiscard]] bool IsRegistered() const { return slot >= 0; }
    void SetTrigger(bool value);
    void SetCenter(const glm::vec3& value);
    /// Rebuilds the shape from the fields and puts the collider back in the world when it is in.
    void Refresh();

    BOOST_DESCRIBE_CLASS(Collider, (Component), (center, isTrigger), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    /// Makes a new shape from the fields, unscaled (the world applies the object's scale). Owned by
    /// the caller.
    [[nodiscard]] virtual btCollisionShape* CreateShape() const = 0;
    /// The scaling handed to the shape for an object of this world scale.
    [[nodiscard]] virtual glm::vec3 ShapeScaling(const glm::vec3& lossyScale) const { return lossyScale; }

private:
    friend class PhysicsWorld;

    btCollisionShape* shape = nullptr;      // owned; made on first registration, remade by Refresh
    btCollisionObject* ownObject = nullptr; // owned; used when this collider is not a body's shape
    Rigidbody* attached = nullptr;
    int32_t slot = -1;
    int32_t parkedIndex = -1; // ownObject waits in the world, out of every pair (see PhysicsWorld)
    bool lentShape = false;   // the shape has been a body's: a parked body may still hold it

    /// Grows with every collider made or destroyed: bodies' cached collider lists check it.
    static inline uint64_t census = 0;
};

} // namespace engine
