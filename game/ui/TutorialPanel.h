#pragma once
// TutorialPanel: flashes a hint for a moment at the start of a run, once the first tutorial has been
// shown. It listens to two event channels from the moment it is created until its object goes:
// onFirstTutorialShowed arms it for the rest of the scene, and each onGameStart after that shows
// content for skipTutorialDuration seconds of game time. Which moments raise the channels is content.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>

namespace game {

class EventChannel;

class TutorialPanel final : public engine::Component {
public:
    /// Seconds (game time) the content stays on screen.
    float skipTutorialDuration = 1.0f;
    /// The hint to flash.
    engine::Handle<engine::GameObject> content;
    /// Raised at the start of a run.
    EventChannel* onGameStart = nullptr;
    /// Raised when the first tutorial has been shown.
    EventChannel* onFirstTutorialShowed = nullptr;
    /// Set once onFirstTutorialShowed fired.
    bool thisTutorialLevel = false;

    BOOST_DESCRIBE_CLASS(TutorialPanel, (engine::Component),
                         (skipTutorialDuration, content, onGameStart, onFirstTutorialShowed, thisTutorialLevel),
                         (), ())

    /// Whether the content is on show.
    [[nodiscard]] bool IsFlashing() const;

protected:
    void Awake() override;

private:
    void OnGameStart();
    void SetContentActive(bool active);

    engine::SignalConnection firstShowedLink;
    engine::SignalConnection gameStartLink;
    engine::Subscription hideTimer;
};

} // namespace game
