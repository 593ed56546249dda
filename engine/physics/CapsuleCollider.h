#pragma once
#include "engine/physics/Collider.h"

#include <boost/describe/enum.hpp>

namespace engine {

enum class CapsuleAxis { X, Y, Z };
BOOST_DESCRIBE_ENUM(CapsuleAxis, X, Y, Z)

/// A capsule along one of the object's axes.
class CapsuleCollider final : public Collider {
public:
    /// Metres before the object's scale.
    float radius = 0.5f;
    /// Full height, caps included, metres before the object's scale; never less than 2 x radius.
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (radius, height, direction), (), ())

protected:
    [[nodiscard]] btCollisionShape* CreateShape() const override;
};

} // namespace engine
