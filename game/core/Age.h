#pragma once
// Age: one era's ordered level templates and where the level index loops back to once the era's
// list is exhausted (the last three templates repeat until an era gate is passed).
#include "engine/content/TemplateRef.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

struct Age {
    /// The era's level templates, in play order.
    std::vector<engine::content::TemplateRef> levels;
    /// When the advanced level index reaches this, the list is exhausted (set by Initialize).
    int agePassLevel = 0;
    /// Where the level index goes back to then (set by Initialize).
    int ageComeBackLevel = 0;

    /// agePassLevel := the number of levels; ageComeBackLevel := that number - 3, not below 0.
    void Initialize();

    BOOST_DESCRIBE_CLASS(Age, (), (levels, agePassLevel, ageComeBackLevel), (), ())
};

} // namespace game
