#pragma once
// GameLevelSystem: the game's level system; it adds nothing to LevelSystem.
#include "game/core/LevelSystem.h"

namespace game {

class GameLevelSystem final : public LevelSystem {
public:
    BOOST_DESCRIBE_CLASS(GameLevelSystem, (LevelSystem), (), (), ())
};

} // namespace game
