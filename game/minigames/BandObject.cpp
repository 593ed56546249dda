/*
 * Only registers the marker component; its empty hooks are in the header.
 */
#include "game/minigames/BandObject.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BandObject)

} // namespace game
