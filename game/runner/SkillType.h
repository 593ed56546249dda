#pragma once
// The special effects a bullet can carry onto what it hits; a Skill pairs one with its star level.
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string_view>

namespace game {

enum class SkillType : int32_t {
    EMPTY,    ///< no skill
    RICOCHET, ///< the bullet looks for another target near the one it hit
    PUSH,     ///< the hit object jumps back
    INCOME,   ///< the hit pays money
    FIRE,     ///< the hit object burns for a while
    CARVE,    ///< the hit cuts into the object
};

BOOST_DESCRIBE_ENUM(SkillType, EMPTY, RICOCHET, PUSH, INCOME, FIRE, CARVE)

/// "EMPTY" .. "CARVE"; "" outside the enumeration.
[[nodiscard]] std::string_view SkillTypeName(SkillType type);

} // namespace game
