#pragma once
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

namespace engine {

/// A convex hull around a point cloud: the given points; else a primitive mesh by name ("Cube",
/// "Sphere", "Capsule", "Cylinder", "Plane", "Quad"; the unit primitives of the renderer); else, with
/// neither, the mesh the object's MeshRenderer draws. An unknown primitive name, or nothing to take
/// the hull of, falls back to a unit cube, with a warning.
class MeshCollider final : public Collider {
public:
    /// Points in the object's axes, metres before the object's scale.
    std::vector<glm::vec3> points;
    /// "" takes the object's rendered mesh.
    std::string primitive;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (points, primitive), (), ())

    /// Points of a unit primitive as the renderer makes it, or empty for an unknown name.
    [[nodiscard]] static std::vector<glm::vec3> PrimitivePoints(const std::string& name);

protected:
    [[nodiscard]] btCollisionShape* CreateShape() const override;
};

} // namespace engine
