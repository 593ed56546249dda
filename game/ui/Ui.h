#pragma once
// game/ui: the panels and their flow: the panel kinds, the panel manager, the main menu, in-game,
// success, fail and era panels, the static panel, the level timer and the content-configured fade.
#include "game/ui/FailPanel.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/LevelTimer.h"
#include "game/ui/MainMenuPanel.h"
#include "game/ui/PanelBase.h"
#include "game/ui/PanelType.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/StaticPanel.h"
#include "game/ui/SuccessPanel.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UIManager.h"
#include "game/ui/YearCard.h"
#include "game/ui/YearPanel.h"
