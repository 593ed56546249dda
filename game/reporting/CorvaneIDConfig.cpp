/*
 * Registers the identifier asset with the engine; its defaults stay in the header.
 */
#include "game/reporting/CorvaneIDConfig.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(CorvaneIDConfig)

} // namespace game
