#pragma once
// FPSAlignment: which top corner of the screen the drawn frame counter keeps its offset from.
#include <boost/describe/enum.hpp>

namespace game {

enum class FPSAlignment { Left, Right };
BOOST_DESCRIBE_ENUM(FPSAlignment, Left, Right)

} // namespace game
