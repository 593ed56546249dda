/*
 * Registers the payload-free channel and IntEventChannel as asset types for content.
 */
#include "game/core/EventChannel.h"

#include "engine/content/Content.h"
#include "game/core/IntEventChannel.h"

namespace game {

ENGINE_REGISTER_ASSET(EventChannel)
ENGINE_REGISTER_ASSET(IntEventChannel)

} // namespace game
