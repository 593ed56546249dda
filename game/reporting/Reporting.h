#pragma once
// game/reporting: the game's doors to the publishers' services (the advert providers and the
// controller that holds the scene's provider) and the developer overlay with its frame counter.
#include "game/reporting/AdProvider.h"
#include "game/reporting/AdminPanel.h"
#include "game/reporting/AdsController.h"
#include "game/reporting/FPSAlignment.h"
#include "game/reporting/FPSContainer.h"
#include "game/reporting/FPSDisplay.h"
#include "game/reporting/LabelStyle.h"
#include "game/reporting/MultiLine.h"
#include "game/reporting/OvexAdProvider.h"
#include "game/reporting/Screenshot.h"
#include "game/reporting/ScreenshotsEditor.h"
#include "game/reporting/ScreenshotsManager.h"
#include "game/reporting/TavrinAdProvider.h"
