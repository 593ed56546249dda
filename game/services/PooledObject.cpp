/*
 * Does nothing beyond registering the empty PooledObject component with the engine.
 */
#include "game/services/PooledObject.h"

#include "engine/content/Content.h"

namespace game {
ENGINE_REGISTER_COMPONENT(PooledObject)
} // namespace game
