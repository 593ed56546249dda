#pragma once
// What the page tells the game between two frames: mouse and touch on the canvas, keys, and the
// page being hidden or shown again. Queued by BrowserWindow's callbacks, handled at the frame's start.
#include "engine/input/Key.h"

#include <cstdint>

namespace app {

struct BrowserEvent {
    enum class Type {
        MouseDown,
        MouseMove,
        MouseUp,
        TouchStart,
        TouchMove,
        TouchEnd,
        KeyDown,
        KeyUp,
        Hidden,
        Shown
    };
    Type type = Type::MouseMove;
    /// The touch's identifier (touch events only).
    int64_t touch = 0;
    /// In the canvas's logical pixels (LogicalWidth x LogicalHeight), whatever its size on the page.
    float x = 0.0f;
    float y = 0.0f;
    engine::Key key{};
};

} // namespace app
