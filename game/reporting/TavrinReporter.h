#pragma once
// TavrinReporter: the analytics of the Tavrin publisher. Each run is reported to the publisher's
// service as a level started, completed or failed, and to the general game-analytics service as a
// progression "Level{0}" with the matching status, numbered by the virtual level read at the moment
// of the event. Both go through the world's AnalyticsClient.
#include "game/reporting/Reporter.h"

#include <string>

namespace game {

class TavrinReporter final : public Reporter {
public:
    /// Starts the analytics service (once per run).
    void OnEnable() override;
    void OnGameStart() override;
    void OnGameLost() override;
    void OnGameWon() override;

    /// "Level{0}" with the level.
    [[nodiscard]] static std::string ProgressionName(int level);

    BOOST_DESCRIBE_CLASS(TavrinReporter, (Reporter), (), (), ())
};

} // namespace game
