#pragma once
// CorvaneReporter: the analytics of the Corvane publisher. Its services are not part of the game: it
// reports nothing.
#include "game/reporting/Reporter.h"

namespace game {

class CorvaneReporter final : public Reporter {
public:
    void OnEnable() override {}
    void OnGameStart() override {}
    void OnGameLost() override {}
    void OnGameWon() override {}

    BOOST_DESCRIBE_CLASS(CorvaneReporter, (Reporter), (), (), ())
};

} // namespace game
