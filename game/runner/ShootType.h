#pragma once
// The player shooter's shot patterns; double-shot and triple-shot gates and gift boxes switch them.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class ShootType : int {
    Single, ///< one bullet straight ahead
    Double, ///< two bullets, yawed apart by GameConfig::BulletRotation each way
    Triple, ///< one straight ahead and the two of Double
};

BOOST_DESCRIBE_ENUM(ShootType, Single, Double, Triple)

/// "Single", "Double" or "Triple"; "" outside the enumeration.
[[nodiscard]] std::string_view ShootTypeName(ShootType type);

} // namespace game
