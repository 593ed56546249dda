#pragma once
// YearType: the names of the weapon eras. Components work with the era index itself (0 to 3 in the
// shipped content); the type only tags a YearModels record.
#include <boost/describe/enum.hpp>

namespace game {

enum class YearType : int { Sling, Bow, Crossbow, Gun };
BOOST_DESCRIBE_ENUM(YearType, Sling, Bow, Crossbow, Gun)

} // namespace game
