/*
 * Registers the silent Corvane reporter as an asset type with the engine.
 */
#include "game/reporting/CorvaneReporter.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(CorvaneReporter)

} // namespace game
