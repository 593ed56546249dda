/*
 * Registers enabled canvases with UiService and turns a screen size into a scale and a canvas
 * size. SizeFor divides by ScaleFor, so size times scale gives the screen back.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas)

void Canvas::OnEnable() {
    static uint64_t sequence = 0;
    enableSequence = ++sequence;
    GetWorld().Service<UiService>().canvases.Add(*this);
}

void Canvas::OnDisable() {
    GetWorld().Service<UiService>().canvases.Remove(*this);
}

float Canvas::ScaleFor(int screenWidth, int screenHeight) const {
    const float w = std::log2(static_cast<float>(std::max(screenWidth, 1)) / std::max(referenceWidth, 1.0f));
    const float h =
        std::log2(static_cast<float>(std::max(screenHeight, 1)) / std::max(referenceHeight, 1.0f));
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 1080 x 960 screen against a 540 x 960 reference gives w = 1 and h = 0; a match of 0.5
    // yields 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * m);
}

glm::vec2 Canvas::SizeFor(int screenWidth, int screenHeight) const {
    const float s = ScaleFor(screenWidth, screenHeight);
    return {static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
}

} // namespace engine
