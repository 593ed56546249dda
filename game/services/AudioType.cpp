/*
 * Turns a sound type into text through the EnumText lookup.
 */
#include "game/services/AudioType.h"

#include "game/services/EnumText.h"

namespace game {
std::string_view AudioTypeName(AudioType type) {
    return EnumText(type);
}
} // namespace game
