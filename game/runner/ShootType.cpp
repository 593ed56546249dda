#include "game/runner/ShootType.h"

namespace game {

std::string_view ShootTypeName(ShootType type) {
    switch (type) {
    case ShootType::Single:
        return "Single";
    case ShootType::Double:
        return "Double";
    case ShootType::Triple:
        return "Triple";
    }
    return "";
}

} // namespace game
