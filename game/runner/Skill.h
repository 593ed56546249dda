#pragma once
// Skill: one skill and how many stars it has reached.
#include "game/runner/SkillType.h"

#include <boost/describe/class.hpp>

namespace game {

struct Skill {
    SkillType type = SkillType::EMPTY;
    /// Star level; higher stars make the same skill stronger.
    int star = 0;
    BOOST_DESCRIBE_STRUCT(Skill, (), (type, star))

    friend bool operator==(const Skill&, const Skill&) = default;
};

} // namespace game
