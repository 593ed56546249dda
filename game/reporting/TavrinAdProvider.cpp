/*
 * Registers the Tavrin advert provider, whose requests are empty, as an asset.
 */
#include "game/reporting/TavrinAdProvider.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(TavrinAdProvider)

} // namespace game
