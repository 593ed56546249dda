#pragma once
// StackStarter: starts the stacking run (GameStart) on the first touch that begins outside the user
// interface. The stacking scene has no level to load, so nothing else would start it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/FingerFilter.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
struct Finger;
}

namespace game {

class StackStarter : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(StackStarter, (engine::Component), (), (), ())

    /// True until the touch that starts the run.
    [[nodiscard]] bool IsListening() const { return fingerDown.IsConnected(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnFingerDown();

    // A tap shorter than a frame arrives already lifted: keep it, or that tap would be lost.
    engine::FingerFilter filter{.ignoreStartedOverGui = true, .keepLifted = true};
    std::vector<const engine::Finger*> fingers;
    engine::SignalConnection fingerDown;
};

} // namespace game
