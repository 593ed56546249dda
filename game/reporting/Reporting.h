#pragma once
// game/reporting: the game's doors to the publishers' services: the advert providers and the
// controller that holds the scene's provider.
#include "game/reporting/AdProvider.h"
#include "game/reporting/AdsController.h"
#include "game/reporting/OvexAdProvider.h"
#include "game/reporting/TavrinAdProvider.h"
