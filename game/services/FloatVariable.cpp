/*
 * Registers the shared float asset type with the content system.
 */
#include "game/services/FloatVariable.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(FloatVariable)

} // namespace game
