#pragma once
// What a gift box grants when the squad runs through it once it has been shot open.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class GiftBoxSkills : int {
    FireRange,   ///< PlayerStats::IncreaseFireRange(currentValue)
    FireRate,    ///< PlayerStats::IncreaseRate(currentValue)
    DoubleShoot, ///< the player shooter fires ShootType::Double
    TripleShoot, ///< the player shooter fires ShootType::Triple
    Money,       ///< currentValue into the wallet
};

BOOST_DESCRIBE_ENUM(GiftBoxSkills, FireRange, FireRate, DoubleShoot, TripleShoot, Money)

/// "FireRange", ...; "" outside the enumeration.
[[nodiscard]] std::string_view GiftBoxSkillsName(GiftBoxSkills skills);

} // namespace game
