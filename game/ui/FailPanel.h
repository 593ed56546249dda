#pragma once
// FailPanel: the panel of a lost run. Restart fades it out and reloads the level.
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
}

namespace game {

class TweenAnimation;

class FailPanel final : public PanelBase {
public:
    FailPanel() : PanelBase(PanelType::Fail) {}

    /// The fade-out before the restart.
    engine::Handle<TweenAnimation> fadeAnimation;
    /// Restarts the level when clicked.
    engine::Handle<engine::Button> restartButton;

    BOOST_DESCRIBE_CLASS(FailPanel, (PanelBase), (fadeAnimation, restartButton), (), ())

    /// Plays the fade; taps while it runs are ignored.
    void RestartButtonClicked();
    /// The end of the fade: the level again.
    void OnFadeComplete();

protected:
    void Awake() override;

private:
    engine::SignalConnection restartClick;
    engine::SignalConnection fadeDone;
};

} // namespace game
