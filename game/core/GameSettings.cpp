/*
 * Asks the engine for 60 frames per second when the component starts.
 */
#include "game/core/GameSettings.h"

#include "engine/content/Content.h"
#include "engine/time/Clock.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameSettings)

void GameSettings::Start() {
    engine::Time::SetTargetFrameRate(TargetFrameRate);
}

} // namespace game
