#pragma once
// BandTrip: the two legs every rider of the band (a soldier won at the wheel, an object of a counter
// station's stack) takes into the current minigame area. First a jump onto the band, index x
// LeaveInterval from now, landing at the band's x and y one unit ahead of its own z; then, parented
// to the current area, a ride along the band to the area's local z = 0. What the rider does on
// landing and on arrival is its own.
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace game::BandTrip {

/// Height and number of hops of the jump onto the band.
inline constexpr float JumpHeight = 5.0f;
inline constexpr int Jumps = 1;
/// Seconds between two riders leaving together (index x this).
inline constexpr float LeaveInterval = 0.1f;

/// Detaches the rider and starts the jump; `landed` runs when it is on the band. Without a band in
/// the scene nothing moves and the handle is empty: the caller goes straight on.
engine::TweenHandle JumpOnto(engine::Transform& rider, int index, engine::TweenCallback landed);
/// Parents the rider to the current area and rides it to the area's local z = 0; `arrived` runs at
/// the end. Without an area nothing moves and the handle is empty.
engine::TweenHandle RideIntoArea(engine::Transform& rider, engine::TweenCallback arrived);

} // namespace game::BandTrip
