#pragma once
// FinishObj: the blocks of one row of the finish wall (three when filled by
// FinishManager::SetFinishObjects; an entry may be empty where the row has no block).
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class FinishObject;

struct FinishObj {
    /// Paths to the row's blocks, inside the wall's template.
    std::vector<engine::Handle<FinishObject>> objects;

    /// Activates every block of the row, sets its health and refreshes its label. Empty or gone
    /// entries are skipped.
    void SetHealthObject(int health) const;
};
BOOST_DESCRIBE_STRUCT(FinishObj, (), (objects))

} // namespace game
