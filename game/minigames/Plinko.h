#pragma once
// Plinko: one plinko board: the cup the player slides, the rewards in the order they are earned, the
// reward box that counts arriving objects, the flippers above it and the countdown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace game {

class Plinko final : public engine::Component {
public:
    /// Objects the cup holds before extras.
    int plinkoObjectCount = 0;
    BOOST_DESCRIBE_CLASS(Plinko, (engine::Component), (plinkoObjectCount), (), ())

    [[nodiscard]] int PlinkoObjectCount() const { return plinkoObjectCount; }
    /// The cup's counts := extraObject + plinkoObjectCount.
    void SetPlinkoObject(int extraObject);
    /// Time scale 1.5 and the cup follows the player's drag.
    void PlinkoActivate();
};

} // namespace game
