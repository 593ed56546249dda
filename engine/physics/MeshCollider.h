#pragma once
#include "engine/physics/Collider.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class btConvexHullShape;

namespace engine {

/// A convex hull around a point cloud: the given points; else a primitive mesh by name ("Cube",
/// "Sphere", "Capsule", "Cylinder", "Plane", "Quad"; the unit primitives of the renderer); else, with
/// neither, the mesh the object's MeshRenderer draws. An unknown primitive name, or nothing to take
/// the hull of, falls back to a unit cube, with a warning.
///
/// The hull is built when the collider wakes, so that enabling it (a brick's collider on its first
/// break, say) builds nothing; fields changed before the first enable are still honoured, as the
/// hull is checked against them then.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Points in the object's axes, metres before the object's scale.
    std::vector<glm::vec3> points;
    /// "" takes the object's rendered mesh.
    std::string primitive;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (points, primitive), (), ())

    /// Points of a unit primitive as the renderer makes it, or empty for an unknown name.
    [[nodiscard]] static std::vector<glm::vec3> PrimitivePoints(const std::string& name);

protected:
    void Awake() override;
    [[nodiscard]] btCollisionShape* CreateShape() const override;

private:
    /// The points the hull is taken around now; warns about a fallback when `report` is set.
    [[nodiscard]] std::span<const glm::vec3> HullSource(bool report) const;

    // Built at Awake and handed to the collider at its first registration, when it still matches.
    mutable std::unique_ptr<btConvexHullShape> prepared;
};

} // namespace engine
