/*
 * Turns a prize value into its name through the shared EnumText lookup.
 */
#include "game/track/GiftBoxSkills.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view GiftBoxSkillsName(GiftBoxSkills skills) {
    return EnumText(skills);
}

} // namespace game
