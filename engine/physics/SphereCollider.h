#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; the object's largest scale component scales its radius.
class SphereCollider final : public Collider {
public:
    /// Metres before the object's scale.
    float radius = 0.5f;
    void SetRadius(float value);

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (radius), (), ())

protected:
    [[nodiscard]] btCollisionShape* CreateShape() const override;
    [[nodiscard]] glm::vec3 ShapeScaling(const glm::vec3& lossyScale) const override;
};

} // namespace engine
