#pragma once
// The curves behind punch, shake and jump (private to engine/tween). Each takes the tween's eased
// progress p in 0..1 and returns an offset that is exactly zero at p = 1, so these tweens settle
// exactly where they should.
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine::TweenShapes {

/// Swings for a punch or shake of `vibrato` swings per second over `duration` seconds (at least 2:
/// out and back).
[[nodiscard]] int32_t Segments(int vibrato, float duration);

/// Punch amplitude in -1..1: out to +1, then back and forth through the start with falling amplitude.
/// elasticity 0 never swings past the start; 1 swings as far back as the decay allows.
[[nodiscard]] float PunchAmplitude(float p, int32_t segments, float elasticity);

/// Shake offset, each component in -1..1 (the caller scales it by the strength per axis): jolts that
/// fade out, alternating in direction. randomness (degrees, 0..180) is how far each jolt strays from
/// the line of the first; the jolts are fixed by `seed`, so one seed gives one shake.
[[nodiscard]] glm::vec3 ShakeOffset(float p, int32_t segments, float randomness, uint32_t seed);

/// Jump arc height in 0..1 at time fraction t: `jumps` parabolic hops, each touching down at its end.
[[nodiscard]] float JumpArc(float t, int32_t jumps);

} // namespace engine::TweenShapes
