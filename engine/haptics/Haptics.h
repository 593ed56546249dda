#pragma once
// engine/haptics: the five vibration patterns, played on a controller's rumble where one is present.
#include "engine/haptics/HapticBackend.h"
#include "engine/haptics/HapticPattern.h"
#include "engine/haptics/HapticSystem.h"
