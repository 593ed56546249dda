/*
 * Registers the screenshot settings asset; its helper is a plain member.
 */
#include "game/reporting/Screenshot.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_ASSET(Screenshot)

} // namespace game
