/*
 * Waits for a finger that goes down outside the user interface, then stops listening and asks the
 * GameManager to start the game.
 */
#include "game/minigames/StackStarter.h"

#include "engine/content/Content.h"
#include "engine/input/TouchInput.h"
#include "game/core/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StackStarter)

void StackStarter::Start() {
    fingers.reserve(10);
    fingerDown = engine::TouchInput::Get().OnFingerDown().Connect([this](const engine::Finger&) { OnFingerDown(); });
}

void StackStarter::OnDisable() {
    fingerDown.Dispose();
}

void StackStarter::OnFingerDown() {
    const engine::TouchInput& input = engine::TouchInput::Get();
    filter.GetFingers(input, fingers);
    // The empty test comes first because front() needs an element; of several fingers, only the
    // first decides.
    if (fingers.empty() || input.IsPointOverGui(fingers.front()->screenPosition)) return;
    // Disconnected before StartGame, so a second finger cannot start the run again.
    fingerDown.Dispose();
    if (GameManager* run = GameManager::Instance()) run->StartGame();
}

} // namespace game
