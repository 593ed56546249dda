/*
 * Computes a box from its parent's box, the anchors, sizeDelta and pivot, and writes the resulting
 * position to the Transform. writtenLocal holds the last position written, so the next Layout can
 * recognise a move made from outside.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"

#include <glm/vec4.hpp>

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform)

void RectTransform::Awake() {
    writtenLocal = GetTransform().LocalPosition();
}

void RectTransform::Layout(const UiRect& parent) {
    Transform& t = GetTransform();
    const glm::vec3 local = t.LocalPosition();
    if (local != writtenLocal) anchoredPosition += glm::vec2(local - writtenLocal);

    const glm::vec2 aMin = parent.min + anchorMin * parent.size;
    const glm::vec2 aMax = parent.min + anchorMax * parent.size;
    // For a parent from -270 to 270, anchors 0 and 1 and a sizeDelta of -20, the width is 540 - 20
    // = 520 and, with pivot 0.5, rect.min is -260.
    rect.size = aMax - aMin + sizeDelta;
    rect.min = -pivot * rect.size;
    const glm::vec2 anchorPoint = aMin + (aMax - aMin) * pivot;
    const glm::vec3 placed{anchorPoint + anchoredPosition, local.z};
    if (placed != local) t.SetLocalPosition(placed);
    writtenLocal = placed;
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const glm::mat4& m = GetTransform().LocalToWorld();
    const glm::vec2 lo = rect.min, hi = rect.Max();
    const glm::vec2 local[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i)
        out[static_cast<size_t>(i)] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    return out;
}

} // namespace engine
