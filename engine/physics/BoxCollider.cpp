#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

btCollisionShape* BoxCollider::CreateShape() const {
    const glm::vec3 half = glm::max(glm::abs(size) * 0.5f, glm::vec3(1e-4f));
    auto* box = new btBoxShape(bt::ToBt(half));
    // The margin lies inside the box (only its edges round off), but must stay below its half extents.
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    Refresh();
}

} // namespace engine
