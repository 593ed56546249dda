#pragma once
// SpawnPlatform: where the soldiers of one spin of the soldier wheel stand, entry i for the i-th
// soldier of that spin (a spin gives at most three).
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

struct SpawnPlatform {
    /// Paths to the stand points, inside the wheel's template.
    std::vector<engine::Handle<engine::Transform>> spawnPoints;
};
BOOST_DESCRIBE_STRUCT(SpawnPlatform, (), (spawnPoints))

} // namespace game
