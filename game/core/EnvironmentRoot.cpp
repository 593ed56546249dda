/*
 * Registers the level root component and the GameLevel asset type; Init is empty.
 */
#include "game/core/EnvironmentRoot.h"

#include "engine/content/Content.h"
#include "game/core/GameLevel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EnvironmentRoot)
ENGINE_REGISTER_ASSET(GameLevel)

void EnvironmentRoot::Init(GameLevel*) {}

} // namespace game
