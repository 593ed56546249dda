#include "game/runner/SoldierType.h"

namespace game {

std::string_view SoldierTypeName(SoldierType type) {
    switch (type) {
    case SoldierType::CommonSoldier:
        return "CommonSoldier";
    case SoldierType::RareSoldier:
        return "RareSoldier";
    case SoldierType::EpicSoldier:
        return "EpicSoldier";
    }
    return "";
}

} // namespace game
