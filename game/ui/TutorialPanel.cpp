/*
 * Flashes a hint at game start, provided onFirstTutorialShowed was raised beforehand. That channel
 * sets thisTutorialLevel; onGameStart leads to OnGameStart, which checks the flag, shows the
 * content and starts the timer that hides it.
 */
#include "game/ui/TutorialPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/log/Log.h"
#include "game/core/EventChannel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialPanel)

void TutorialPanel::Awake() {
    thisTutorialLevel = false;
    SetContentActive(false);
    if (!onGameStart || !onFirstTutorialShowed)
        engine::Log::Warning("TutorialPanel \"" + GetTransform().Path() + "\": " +
                                 (onGameStart ? "onFirstTutorialShowed" : "onGameStart") +
                                 " names no event channel, so the hint never flashes",
                             this);
    // The links live in this component, so they end with its object.
    if (onFirstTutorialShowed)
        firstShowedLink = onFirstTutorialShowed->OnRaised().Connect([this] { thisTutorialLevel = true; });
    // Each channel is connected on its own, so one missing channel does not block the other link.
    if (onGameStart) gameStartLink = onGameStart->OnRaised().Connect([this] { OnGameStart(); });
}

void TutorialPanel::OnGameStart() {
    // The flag is not cleared here, so every later start flashes the hint again until Awake resets
    // it.
    if (!thisTutorialLevel) return;
    SetContentActive(true);
    // A second start while the hint is up gives it its full time again.
    hideTimer.Dispose();
    hideTimer = engine::Observable::Timer(skipTutorialDuration).Subscribe([this] { SetContentActive(false); });
}

// Reads the content's own active switch, not the timer; false when no content is set.
bool TutorialPanel::IsFlashing() const {
    const engine::GameObject* shown = content.Get();
    return shown && shown->ActiveSelf();
}

void TutorialPanel::SetContentActive(bool active) {
    if (engine::GameObject* shown = content.Get()) shown->SetActive(active);
}

} // namespace game
