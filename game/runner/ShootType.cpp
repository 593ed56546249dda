/*
 * Turns a shot pattern into its name through the shared EnumText lookup.
 */
#include "game/runner/ShootType.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view ShootTypeName(ShootType type) {
    return EnumText(type);
}

} // namespace game
