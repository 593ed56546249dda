/*
 * Keeps the started and ended flags and announces their changes on the EventManager bus. Every
 * ending goes through EndRun, and the events are raised before the flags change.
 */
#include "game/core/GameManager.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/core/YearManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_ASSET(GameManager)

namespace {
void Raise(GameEvent event) {
    if (EventManager* bus = EventManager::Instance())
        bus->RaiseEvent(event);
    else
        engine::Log::Error("GameManager: no EventManager in the loaded scenes, so " +
                           std::string(GameEventName(event)) +
                           " reaches nobody; the main game scene must hold one");
}
} // namespace

void GameManager::StartGame() {
    // After a finished run IsGameEnded is still true here, so a GameStart handler calling WinGame
    // or LoseGame has no effect.
    Raise(GameEvent::GameStart);
    isGameEnded = false;
    isGameStarted = true;
}

void GameManager::EndRun(bool won) {
    ending = true;
    Raise(won ? GameEvent::GameWon : GameEvent::GameLost);
    Raise(GameEvent::GameEnd);
    isGameEnded = true;
    isGameStarted = false;
    ending = false;
}

void GameManager::WinGame() {
    if (isGameEnded || ending) return;
    EndRun(true);
}

void GameManager::LoseGame() {
    if (isGameEnded || ending) return;
    EndRun(false);
}

void GameManager::NextYear() {
    if (isGameEnded || ending) return;
    // Set before EndRun, because LevelManager's GameWon handler reads it to decide whether the
    // level index advances.
    if (YearManager* years = YearManager::Instance()) years->YearPassed = true;
    EndRun(true);
}

} // namespace game
