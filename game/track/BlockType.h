#pragma once
// What bars a blocked gate until the squad has shot it away; each kind shows its own pieces. The
// names are lower case, as content writes them.
#include <boost/describe/enum.hpp>

namespace game {

enum class BlockType : int {
    plank, ///< wooden planks, knocked off one per bullet
    brick, ///< bricks (physics bodies), knocked off one per bullet
    chain, ///< one chain wrapping, broken by the last point of block health
};

BOOST_DESCRIBE_ENUM(BlockType, plank, brick, chain)

} // namespace game
