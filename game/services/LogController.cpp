/*
 * Waits for the first scene load after Install, then decides once whether to silence the logger.
 */
#include "game/services/LogController.h"

#include "engine/core/RunOptions.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace game {

void LogController::SetupLogging() {
    // Logged before the switch-off, since afterwards it would not be written.
    engine::Log::Info(SetupMessage);
    engine::Log::SetEnabled(false);
}

void LogController::Install(engine::World& world) {
    LogController& self = world.Service<LogController>();
    // Keeps a second Install from connecting again, even after the hook has run.
    if (self.armed) return;
    self.armed = true;
    self.firstScene =
        world.SceneLoaded().Connect([&self](engine::Scene&, engine::LoadSceneMode) { self.OnFirstScene(); });
}

void LogController::OnFirstScene() {
    // Disconnecting here makes the hook fire once; later scene loads do not reach it.
    firstScene.Dispose();
    ran = true;
    const auto* options = world.FindService<engine::RunOptions>();
    if (options && !options->keepLogs) SetupLogging();
}

} // namespace game
