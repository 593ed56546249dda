#pragma once

namespace engine {

/// Which clock a timer, a delay or a wait counts. Game time is scaled by the time scale (0 pauses it);
/// real time is the unscaled frame delta and goes on while the game is paused.
enum class TimeMode { Game, Real };

} // namespace engine
