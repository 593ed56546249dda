#pragma once
// game/runner: the player's movement and contacts, and the squad's characters.
#include "game/runner/CharacterAnimationHandler.h"
#include "game/runner/Player.h"
#include "game/runner/PlayerMovement.h"
