#pragma once
// game/enemies: enemies, hit feedback and the money counter.
#include "game/enemies/CurrencyPopup.h"
