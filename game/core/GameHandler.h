#pragma once
// GameHandler: starts the run on the first touch of a loaded level that begins outside the user
// interface, so touches on buttons (settings, upgrades) never start it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StateRegistry.h"
#include "engine/input/FingerFilter.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
struct Finger;
}

namespace game {

class GameHandler final : public engine::Component {
public:
    /// True between LevelLoaded and the touch that starts the run.
    [[nodiscard]] bool IsListening() const { return fingerDown.IsConnected(); }

    BOOST_DESCRIBE_CLASS(GameHandler, (engine::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded();
    void OnFingerDown(const engine::Finger& finger);

    // All fingers, minus those that began over the user interface. A tap shorter than a frame arrives
    // already lifted: it is kept, or that tap would be lost.
    engine::FingerFilter filter{.ignoreStartedOverGui = true, .keepLifted = true};
    std::vector<const engine::Finger*> fingers;
    engine::SignalConnection fingerDown;
    // The run state lives in an asset, which cannot publish itself: the run's starter does.
    engine::StatePublication published;
};

} // namespace game
