/*
 * Converts each supported type to and from the four-float vector used by a record's start and end
 * values and by the accessors. Each specialization pairs a type tag with Pack, which zeroes spare
 * components, and Unpack, which ignores them.
 */
#pragma once
// How each animatable value type packs into the four floats a tween record carries.
#include "engine/core/Color.h"
#include "engine/tween/TweenRecord.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace engine {

// Declared without a body, so using a type that has no specialization fails to compile.
template <class T> struct TweenValue; // float, int, glm::vec2, glm::vec3, glm::vec4, engine::Color

template <> struct TweenValue<float> {
    static constexpr TweenValueType type = TweenValueType::Float;
    static glm::vec4 Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const glm::vec4& v) { return v.x; }
};
/// Ints tween through floats and are written rounded to the nearest whole number.
template <> struct TweenValue<int> {
    static constexpr TweenValueType type = TweenValueType::Int;
    // Whole numbers beyond 16777216 in size may not survive the float: 16777217 packs as 16777216.
    static glm::vec4 Pack(int v) { return {static_cast<float>(v), 0, 0, 0}; }
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; a bare cast would turn 2.9
    // into 2.
    static int Unpack(const glm::vec4& v) { return static_cast<int>(std::lround(v.x)); }
};
template <> struct TweenValue<glm::vec2> {
    static constexpr TweenValueType type = TweenValueType::Vec2;
    static glm::vec4 Pack(const glm::vec2& v) { return {v.x, v.y, 0, 0}; }
    static glm::vec2 Unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <> struct TweenValue<glm::vec3> {
    static constexpr TweenValueType type = TweenValueType::Vec3;
    static glm::vec4 Pack(const glm::vec3& v) { return {v.x, v.y, v.z, 0}; }
    static glm::vec3 Unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <> struct TweenValue<glm::vec4> {
    static constexpr TweenValueType type = TweenValueType::Vec4;
    static glm::vec4 Pack(const glm::vec4& v) { return v; }
    static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};
// Shares the Vec4 tag, so the tag alone cannot tell a colour from a plain vector, and alpha is
// carried like the other channels.
template <> struct TweenValue<Color> {
    static constexpr TweenValueType type = TweenValueType::Vec4;
    static glm::vec4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

} // namespace engine
