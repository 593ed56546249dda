#pragma once
// How a hit object jumps when hit: not at all, towards the squad (-z) or away from it (+z).
#include <boost/describe/enum.hpp>

namespace game {

enum class MovementReaction : int { None, GetCloser, MoveAway };
BOOST_DESCRIBE_ENUM(MovementReaction, None, GetCloser, MoveAway)

} // namespace game
