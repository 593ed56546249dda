/*
 * Names a haptic type through the generic lookup over its described enumerators.
 */
#include "game/services/HapticType.h"

#include "game/services/EnumText.h"

namespace game {
std::string_view HapticTypeName(HapticType type) {
    return EnumText(type);
}
} // namespace game
