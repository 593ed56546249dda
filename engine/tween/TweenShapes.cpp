/*
 * Computes punch, shake and jump offsets from progress alone, with no stored state. Punch and
 * shake cut progress into equal segments, give each segment a fading target on alternating sides,
 * and ease from the previous target to the current one. They need at least 2 segments, which
 * Segments ensures, because Decay divides by the count minus one.
 */
#include "engine/tween/TweenShapes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::TweenShapes {

namespace {

// Eases each swing in and out, so a punch reads as a wobble rather than a zig-zag.
float Smooth(float f) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * f);
}

// Falls linearly from 1 at the first swing's end to 0 at the last.
float Decay(int32_t k, int32_t segments) {
    return static_cast<float>(segments - 1 - k) / static_cast<float>(segments - 1);
}

float PunchTarget(int32_t k, int32_t segments, float elasticity) {
    // Index -1 is the rest position before the first swing, and the last segment returns to rest.
    // With 4 segments and elasticity 0.5 the targets are 1, -0.33, 0.33, 0.
    if (k < 0 || k >= segments - 1) return 0.0f;
    const float sign = (k % 2 == 0) ? 1.0f : -elasticity;
    return sign * Decay(k, segments);
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float Unit(uint64_t bits) {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays from -1 up to just
    // below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24) * 2.0f - 1.0f;
}

glm::vec3 RandomDirection(uint32_t seed, uint32_t k) {
    const uint64_t base = (static_cast<uint64_t>(seed) << 32) | k;
    glm::vec3 v{Unit(Mix(base * 3 + 0)), Unit(Mix(base * 3 + 1)), Unit(Mix(base * 3 + 2))};
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 ShakeTarget(int32_t k, int32_t segments, float randomness, uint32_t seed) {
    if (k < 0 || k >= segments - 1) return glm::vec3(0.0f);
    // Segment indices come from a non-negative int32_t, so none can share this index and its
    // direction.
    const glm::vec3 line = RandomDirection(seed, 0xFFFFFFFFu);
    // At 90 degrees the random part is as long as the line, at 180 twice as long, at 0 absent.
    const float sway = std::clamp(randomness, 0.0f, 180.0f) / 90.0f;
    glm::vec3 dir = ((k % 2 == 0) ? line : -line) + RandomDirection(seed, static_cast<uint32_t>(k)) * sway;
    const float len = glm::length(dir);
    // The line and the random part can nearly cancel out; the line then stands in, avoiding a
    // division by almost zero.
    dir = len > 1e-4f ? dir / len : line;
    return dir * Decay(k, segments);
}

} // namespace

int32_t Segments(int vibrato, float duration) {
    // A vibrato of 10 over 0.25 seconds gives 5 segments; negative inputs count as zero and end up
    // at the minimum.
    const float swings = 2.0f * static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    return std::max<int32_t>(2, static_cast<int32_t>(std::lround(swings)));
}

float PunchAmplitude(float p, int32_t segments, float elasticity) {
    if (p >= 1.0f) return 0.0f;
    if (p <= 0.0f) return 0.0f;
    const float x = p * static_cast<float>(segments);
    // Rounding can lift x to the full count when p is just under 1, so the index is held to the
    // last segment.
    const int32_t k = std::min(static_cast<int32_t>(x), segments - 1);
    const float a = PunchTarget(k - 1, segments, elasticity);
    const float b = PunchTarget(k, segments, elasticity);
    return a + (b - a) * Smooth(x - static_cast<float>(k));
}

glm::vec3 ShakeOffset(float p, int32_t segments, float randomness, uint32_t seed) {
    if (p >= 1.0f || p <= 0.0f) return glm::vec3(0.0f);
    const float x = p * static_cast<float>(segments);
    const int32_t k = std::min(static_cast<int32_t>(x), segments - 1);
    const glm::vec3 a = ShakeTarget(k - 1, segments, randomness, seed);
    const glm::vec3 b = ShakeTarget(k, segments, randomness, seed);
    return a + (b - a) * Smooth(x - static_cast<float>(k));
}

float JumpArc(float t, int32_t jumps) {
    if (t <= 0.0f || t >= 1.0f || jumps <= 0) return 0.0f;
    const float x = t * static_cast<float>(jumps);
    // Progress within the current hop: t = 0.75 with 2 jumps gives x = 1.5 and u = 0.5, the top of
    // the second hop.
    const float u = x - std::floor(x);
    return 4.0f * u * (1.0f - u);
}

} // namespace engine::TweenShapes
