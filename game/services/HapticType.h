#pragma once
// Vibration strengths a component can ask for; the HapticManager maps each to a device pattern.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class HapticType : int { Light, Medium, Heavy, Success, Failure };

BOOST_DESCRIBE_ENUM(HapticType, Light, Medium, Heavy, Success, Failure)

/// "Light", ...; "" outside the enumeration.
[[nodiscard]] std::string_view HapticTypeName(HapticType type);

} // namespace game
