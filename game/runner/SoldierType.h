#pragma once
// The three kinds of soldier. Each has its own template and pool (CommonSoldier + kind) and shoots
// from its own bullet pool (CommonBullet + kind).
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class SoldierType : int {
    CommonSoldier, ///< the starting soldiers; also won on the wheel and the plinko
    RareSoldier,   ///< won on the wheel and the plinko
    EpicSoldier,   ///< won on the wheel and the plinko
};

BOOST_DESCRIBE_ENUM(SoldierType, CommonSoldier, RareSoldier, EpicSoldier)

/// "CommonSoldier", ...; "" outside the enumeration.
[[nodiscard]] std::string_view SoldierTypeName(SoldierType type);

} // namespace game
