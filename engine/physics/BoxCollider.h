#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box.
class BoxCollider final : public Collider {
public:
    /// Full edge lengths in the object's axes, metres before the object's scale.
    glm::vec3 size{1.0f};
    void SetSize(const glm::vec3& value);

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())

protected:
    [[nodiscard]] btCollisionShape* CreateShape() const override;
};

} // namespace engine
