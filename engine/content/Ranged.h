#pragma once
// Ranged<T, Min, Max>: a whole-number field that content may set only within Min..Max, for counts
// whose size costs memory or time (a pool's size). A value outside is reported where it is written
// and the field keeps its default. Reads and assigns as a plain T in code.
#include <type_traits>

namespace engine::content {

template <class T, T Min, T Max> struct Ranged {
    static_assert(std::is_integral_v<T> && Min <= Max, "Ranged: an integer type and Min <= Max");
    static constexpr T min = Min;
    static constexpr T max = Max;

    T value{};

    constexpr Ranged() = default;
    constexpr Ranged(T v) : value(v) {} // NOLINT: reads as a plain T on purpose
    constexpr operator T() const { return value; }
};

} // namespace engine::content
