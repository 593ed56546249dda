#pragma once
// engine/input: fingers, finger filter, over-the-interface test.
#include "engine/input/Finger.h"
#include "engine/input/FingerFilter.h"
#include "engine/input/TouchInput.h"
