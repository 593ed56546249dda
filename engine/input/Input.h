#pragma once
// engine/input: fingers, finger filter, over-the-interface test, and keyboard keys.
#include "engine/input/Finger.h"
#include "engine/input/FingerFilter.h"
#include "engine/input/Key.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/TouchInput.h"
