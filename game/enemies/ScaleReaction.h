#pragma once
// How a hit object's scale reacts when hit.
#include <boost/describe/enum.hpp>

namespace game {

enum class ScaleReaction : int { None, Punch };
BOOST_DESCRIBE_ENUM(ScaleReaction, None, Punch)

} // namespace game
