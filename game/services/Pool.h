#pragma once
// Pool: one row of the pool table, set in the scene's content.
#include "engine/content/TemplateRef.h"
#include "game/services/PoolName.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

struct Pool {
    /// A label; the content tools set it to the text of poolName.
    std::string name = "Test";
    PoolName poolName = PoolName::Bullet;
    /// Instances made per template at start-up.
    int Size = 1;
    /// The templates; the position in this list is the variant index.
    std::vector<engine::content::TemplateRef> Prefab;
};
BOOST_DESCRIBE_STRUCT(Pool, (), (name, poolName, Size, Prefab))

} // namespace game
