#pragma once
// QuessaReporter: the analytics of the Quessa publisher. Its services are not part of the game: it
// reports nothing.
#include "game/reporting/Reporter.h"

namespace game {

class QuessaReporter final : public Reporter {
public:
    void OnGameStart() override {}
    void OnGameLost() override {}
    void OnGameWon() override {}

    BOOST_DESCRIBE_CLASS(QuessaReporter, (Reporter), (), (), ())
};

} // namespace game
