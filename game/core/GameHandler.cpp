/*
 * Waits for LevelLoaded, then listens for touches until one outside the user interface starts the
 * run through GameManager. While enabled it also publishes the run's two flags, looking
 * GameManager up on each read.
 */
#include "game/core/GameHandler.h"

#include "engine/content/Content.h"
#include "engine/input/TouchInput.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameHandler)

void GameHandler::OnEnable() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::LevelLoaded, *this, [this] { OnLevelLoaded(); }, EventManager::Lifetime::UntilDisable);
    published = engine::StateRegistry::Publish("GameManager", [](engine::StateWriter& w) {
        const GameManager* run = GameManager::Instance();
        w.Bool("IsGameStarted", run && run->IsGameStarted());
        w.Bool("IsGameEnded", run && run->IsGameEnded());
    });
}

void GameHandler::OnDisable() {
    // The touch callback captures this, so it must not outlive the enabled component.
    fingerDown.Dispose();
    published.Reset();
}

void GameHandler::OnLevelLoaded() {
    // A second LevelLoaded while still listening keeps the existing connection.
    if (fingerDown.IsConnected()) return;
    fingerDown = engine::TouchInput::Get().OnFingerDown().Connect(
        [this](const engine::Finger& finger) { OnFingerDown(finger); });
}

void GameHandler::OnFingerDown(const engine::Finger&) {
    const engine::TouchInput& input = engine::TouchInput::Get();
    filter.GetFingers(input, fingers);
    // The list is empty when the filter dropped every finger; listening then goes on for the next
    // touch.
    if (fingers.empty() || input.IsPointOverGui(fingers.front()->screenPosition)) return;
    // Stop first: the GameStart handlers may touch input, and this run must start only once.
    fingerDown.Dispose();
    if (GameManager* run = GameManager::Instance()) run->StartGame();
}

} // namespace game
