#pragma once
// The vibration patterns a device offers.
#include <boost/describe/enum.hpp>

namespace engine {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Failure };
BOOST_DESCRIBE_ENUM(HapticPattern, LightImpact, MediumImpact, HeavyImpact, Success, Failure)

/// "LightImpact", ... ; "Unknown" outside the enumeration.
[[nodiscard]] const char* HapticPatternName(HapticPattern pattern);

} // namespace engine
