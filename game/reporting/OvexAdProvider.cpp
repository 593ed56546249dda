/*
 * Registers the Ovex advert provider, whose requests are empty, as an asset.
 */
#include "game/reporting/OvexAdProvider.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(OvexAdProvider)

} // namespace game
