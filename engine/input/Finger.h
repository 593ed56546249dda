#pragma once
// One finger on the screen (the mouse is finger 0). Screen coordinates are pixels of the logical
// 540x960 portrait screen, origin top left, y down.
#include <glm/vec2.hpp>

namespace engine {

struct Finger {
    /// Which finger: 0 for the mouse, the platform's touch index otherwise.
    int index = 0;
    glm::vec2 screenPosition{0.0f};
    /// Position at the previous frame (at the down position in the frame it went down).
    glm::vec2 lastScreenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    /// Began on the user interface (the over-interface test answered true at the down position).
    bool startedOverGui = false;
    /// Went down this frame.
    bool down = false;
    /// Lifted this frame; the finger is listed for this one frame more, then gone.
    bool up = false;
    /// Real seconds since it went down (0 in that frame).
    float age = 0.0f;

    /// Movement of this frame, pixels.
    [[nodiscard]] glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

} // namespace engine
