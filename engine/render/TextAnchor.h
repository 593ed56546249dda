#pragma once
#include "engine/content/Reflect.h"

namespace engine {

/// Where text sits in its box: vertical then horizontal.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)

/// -1 left, 0 centre, 1 right.
[[nodiscard]] constexpr int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3 - 1;
}
/// 1 upper, 0 middle, -1 lower.
[[nodiscard]] constexpr int VerticalOf(TextAnchor a) {
    return 1 - static_cast<int>(a) / 3;
}

} // namespace engine
