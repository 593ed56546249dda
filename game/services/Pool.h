#pragma once
// Pool: one row of the pool table, set in the scene's content.
#include "engine/content/Ranged.h"
#include "engine/content/TemplateRef.h"
#include "game/services/PoolName.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

struct Pool {
    /// The most instances one template of a pool has at once, counting those handed out.
    static constexpr int MaxSize = 1000;

    /// A label for people reading the content; nothing reads it (rows are found by poolName).
    std::string name = "Test";
    PoolName poolName = PoolName::Bullet;
    /// Instances made per template at start-up, 0..MaxSize (content beyond it is reported).
    engine::content::Ranged<int, 0, MaxSize> Size = 1;
    /// The templates; the position in this list is the variant index.
    std::vector<engine::content::TemplateRef> Prefab;
};
BOOST_DESCRIBE_STRUCT(Pool, (), (name, poolName, Size, Prefab))

} // namespace game
