/*
 * Derives both loop indices from the template count: ten levels give 10 and 7, two give 2 and 0.
 */
#include "game/core/Age.h"

#include <algorithm>

namespace game {

void Age::Initialize() {
    agePassLevel = static_cast<int>(levels.size());
    ageComeBackLevel = std::max(agePassLevel - 3, 0);
}

} // namespace game
