#pragma once
// The upgrade a gate applies when the squad runs through it. Content writes it by name.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class GateType : int {
    FireRange,   ///< "RANGE": PlayerStats::IncreaseFireRange with the value
    FireRate,    ///< "RATE": PlayerStats::IncreaseRate with the value
    Damage,      ///< "DAMAGE": PlayerStats::IncreaseDamage with the value
    Year,        ///< "LEVEL": PlayerStats::IncreaseYear with the value truncated toward zero
    Money,       ///< "MONEY": Currency::AddCurrency with the value
    DoubleShoot, ///< "DOUBLE SHOOT" with an icon: the player shooter fires ShootType::Double
    TripleShoot, ///< "TRIPLE SHOOT" with an icon: the player shooter fires ShootType::Triple
};

BOOST_DESCRIBE_ENUM(GateType, FireRange, FireRate, Damage, Year, Money, DoubleShoot, TripleShoot)

/// "FireRange", ...; "" outside the enumeration.
[[nodiscard]] std::string_view GateTypeName(GateType type);
/// The text on the gate's name label ("RANGE", "DOUBLE SHOOT", ...); "" outside the enumeration.
[[nodiscard]] std::string_view GateLabel(GateType type);

} // namespace game
