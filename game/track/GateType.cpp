/*
 * Turns a GateType into text, either its enumerator name through EnumText or the wording on the
 * gate. The two can differ: Year is shown as "LEVEL".
 */
#include "game/track/GateType.h"

#include "game/services/EnumText.h"

namespace game {

std::string_view GateTypeName(GateType type) {
    return EnumText(type);
}

std::string_view GateLabel(GateType type) {
    switch (type) {
    case GateType::FireRange:
        return "RANGE";
    case GateType::FireRate:
        return "RATE";
    case GateType::Damage:
        return "DAMAGE";
    case GateType::Year:
        return "LEVEL";
    case GateType::Money:
        return "MONEY";
    case GateType::DoubleShoot:
        return "DOUBLE SHOOT";
    case GateType::TripleShoot:
        return "TRIPLE SHOOT";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return {};
}

} // namespace game
