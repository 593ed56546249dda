#pragma once
// EvolveHit: the evolve slider of a counter station; each level-up gives every object of the
// station's stack its next look.
#include "game/track/CollectHit.h"

#include <boost/describe/class.hpp>

namespace game {

class EvolveHit final : public CollectHit {
public:
    BOOST_DESCRIBE_CLASS(EvolveHit, (CollectHit), (), (), ())

    void OnLevelUp() override;
};

} // namespace game
