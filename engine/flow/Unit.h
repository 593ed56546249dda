#pragma once

namespace engine {

/// The value of a stream that only says "now": frame ticks, timers, the game's events.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

} // namespace engine
