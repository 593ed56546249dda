/*
 * Turns a soldier kind into text through the EnumText lookup.
 */
#include "game/runner/SoldierType.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view SoldierTypeName(SoldierType type) {
    return EnumText(type);
}

} // namespace game
