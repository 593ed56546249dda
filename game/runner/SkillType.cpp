/*
 * Turns a skill type into its name through the shared EnumText lookup.
 */
#include "game/runner/SkillType.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view SkillTypeName(SkillType type) {
    return EnumText(type);
}

} // namespace game
