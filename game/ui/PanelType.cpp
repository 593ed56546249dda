/*
 * Turns a panel kind into its text by handing it to EnumText.
 */
#include "game/ui/PanelType.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view PanelTypeName(PanelType type) {
    return EnumText(type);
}

} // namespace game
