#pragma once
// LevelTimer: counts the whole seconds of a run, from GameStart to GameEnd, in game time, and shows
// them as minutes and seconds ("01:05"); hours are not shown. Its part of the state dump is
// "LevelTimer".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class LevelTimer final : public engine::Component {
public:
    engine::Handle<engine::Text> timeTextField;
    /// Seconds since GameStart.
    int seconds = 0;

    BOOST_DESCRIBE_CLASS(LevelTimer, (engine::Component), (timeTextField, seconds), (), ())

    /// A tick every game second until StopTimer or until this is disabled; a running count goes on.
    void StartTimer();
    void StopTimer();
    [[nodiscard]] bool IsRunning() const { return timer.IsActive(); }

    /// "mm:ss" of the seconds, minutes within the hour: 65 -> "01:05", 3600 -> "00:00".
    [[nodiscard]] static std::string TimeText(int seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    engine::Subscription timer;
    engine::StatePublication published;
};

} // namespace game
