/*
 * Registers the silent Ovex reporter as an asset type with the engine.
 */
#include "game/reporting/OvexReporter.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(OvexReporter)

} // namespace game
