/*
 * Builds a Bullet sphere from the radius and reduces the object's scale to one factor.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

btCollisionShape* SphereCollider::CreateShape() const {
    // A zero or negative radius still gives a tiny sphere.
    return new btSphereShape(std::max(radius, 1e-4f));
}

// Signs are ignored: (1, -3, 2) gives 3 on each axis.
glm::vec3 SphereCollider::ShapeScaling(const glm::vec3& s) const {
    // A sphere stays round: the largest scale wins.
    const float k = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return glm::vec3(k);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

} // namespace engine
