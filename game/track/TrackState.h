#pragma once
// TrackState: the track's part of the state dump, under "Track": how many gates, obstacles, barrels,
// gift boxes and coins are active in the loaded scenes right now. A gate counts until it has sunk, a
// barrel until it bursts (its coin then counts), a gift box until it is taken. Coins are the pickups
// tagged "Money": those laid on the track and those a barrel bursts into, wherever the pool put them.
//
// It counts when a dump is taken, never per frame.
#include "engine/core/Component.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

namespace game {

class TrackState : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(TrackState, (engine::Component), (), (), ())

    struct Counts {
        int gates = 0;
        int obstacles = 0;
        int barrels = 0;
        int giftBoxes = 0;
        int coins = 0;
    };
    /// Counts the objects active in the hierarchy of every loaded scene.
    [[nodiscard]] Counts Count() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StatePublication published;
};

} // namespace game
