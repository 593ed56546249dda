#pragma once
// game/ui: the game's panels.
#include "game/ui/MainMenuPanel.h"
