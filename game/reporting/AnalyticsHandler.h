#pragma once
// AnalyticsHandler: the main scene's link between the run's events and the reporter in use. It
// subscribes when enabled, before the level progression does on its first frame, so a win is
// reported with the level that was just played.
#include "engine/core/Component.h"

#include <boost/describe/class.hpp>

namespace game {

class Reporter;

class AnalyticsHandler final : public engine::Component {
public:
    /// The reporter asset in use; none reports nothing.
    Reporter* reporter = nullptr;

    BOOST_DESCRIBE_CLASS(AnalyticsHandler, (engine::Component), (reporter), (), ())

protected:
    void OnEnable() override;
};

} // namespace game
