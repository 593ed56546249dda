/*
 * Turns a capsule's radius, full height and axis into the matching Bullet shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

btCollisionShape* CapsuleCollider::CreateShape() const {
    const float r = std::max(radius, 1e-4f);
    // Bullet takes the height without the caps: 2.0 with radius 0.5 gives 1.0; anything up to 2r
    // gives 0, a sphere.
    const float cylinder = std::max(height - 2.0f * r, 0.0f);
    switch (direction) {
    case CapsuleAxis::X:
        return new btCapsuleShapeX(r, cylinder);
    case CapsuleAxis::Z:
        return new btCapsuleShapeZ(r, cylinder);
    case CapsuleAxis::Y:
        break;
    }
    return new btCapsuleShape(r, cylinder);
}

} // namespace engine
