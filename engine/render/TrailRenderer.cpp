/*
 * Records the object's position as it moves, in a ring where head is the oldest point and count
 * the number alive. Each LateUpdate first drops expired points, then adds at most one.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>

namespace engine {

ENGINE_REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::OnEnable() {
    GetWorld().Service<RenderRegistry>().trails.Add(*this);
    Clear();
}

void TrailRenderer::OnDisable() {
    GetWorld().Service<RenderRegistry>().trails.Remove(*this);
}

void TrailRenderer::Clear() {
    head = 0;
    count = 0;
}

const TrailRenderer::Point& TrailRenderer::PointAt(int i) const {
    assert(i >= 0 && i < count && "TrailRenderer::PointAt: index out of range");
    // With capacity 4 and head 3, point 2 is in slot (3 + 2) % 4 = 1.
    return ring[static_cast<size_t>((head + i) % capacity)];
}

void TrailRenderer::LateUpdate() {
    const int wanted = std::clamp(maxPoints, 2, MaxPoints);
    // The capacity is the ring's modulus, so changing it would scramble the order of the stored
    // points; they are dropped instead.
    if (capacity != wanted) {
        capacity = wanted;
        Clear();
    }
    const double now = GetWorld().Clock().time;
    while (count > 0 && now - ring[static_cast<size_t>(head)].time > time) {
        head = (head + 1) % capacity;
        --count;
    }
    if (!emitting) return;
    const glm::vec3 here = GetTransform().Position();
    if (count > 0) {
        const Point& newest = PointAt(count - 1);
        if (glm::distance(newest.position, here) < minVertexDistance) return;
    }
    // When full, giving up the oldest point frees the slot the new one is written to.
    if (count == capacity) {
        head = (head + 1) % capacity;
        --count;
    }
    ring[static_cast<size_t>((head + count) % capacity)] = {here, now};
    ++count;
}

} // namespace engine
