#pragma once
// OvexReporter: the analytics of the Ovex publisher. Its services are not part of the game: it
// reports nothing.
#include "game/reporting/Reporter.h"

namespace game {

class OvexReporter final : public Reporter {
public:
    void OnEnable() override {}
    void OnGameStart() override {}
    void OnGameLost() override {}
    void OnGameWon() override {}

    BOOST_DESCRIBE_CLASS(OvexReporter, (Reporter), (), (), ())
};

} // namespace game
