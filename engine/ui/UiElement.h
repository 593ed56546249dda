#pragma once
#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

namespace engine {

class Graphic;

/// One graphic to draw, in draw order, as of the last layout. Valid until the next layout or the end
/// of the frame, whichever comes first.
struct UiElement {
    Graphic* graphic = nullptr;
    /// Box-local to screen pixels (bottom-left origin).
    glm::mat4 toScreen{1.0f};
    UiRect rect;
    /// Screen pixels per canvas unit of the element's canvas (for text sizes).
    float canvasScale = 1.0f;
};

} // namespace engine
