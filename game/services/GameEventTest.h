#pragma once
// GameEventTest: the plain event channel the random raisers listen to.
#include "game/core/EventChannel.h"

namespace game {

class GameEventTest : public EventChannel {
public:
    BOOST_DESCRIBE_CLASS(GameEventTest, (EventChannel), (), (), ())
};

} // namespace game
