#pragma once
// game/services: the object pool (PoolManager and its pool table), sound (AudioManager, PlaySound)
// and vibration (HapticManager).
#include "game/services/AudioManager.h"
#include "game/services/AudioType.h"
#include "game/services/Calc.h"
#include "game/services/DisableAfter.h"
#include "game/services/HapticManager.h"
#include "game/services/HapticType.h"
#include "game/services/PlaySound.h"
#include "game/services/Pool.h"
#include "game/services/PoolManager.h"
#include "game/services/PoolName.h"
#include "game/services/PoolObject.h"
#include "game/services/PooledObject.h"
#include "game/services/SFX.h"
