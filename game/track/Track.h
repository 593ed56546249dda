#pragma once
// game/track: the objects along the track: gates with their blocks and debris, the door that opens
// for the squad, bar objects whose bricks fill the capacity bar, obstacles and pickups, and their
// counts in the state dump.
#include "game/track/BarObject.h"
#include "game/track/BarObjectMaterial.h"
#include "game/track/BarObjectPiece.h"
#include "game/track/Barrel.h"
#include "game/track/BlockType.h"
#include "game/track/CapacityBarHandler.h"
#include "game/track/Gate.h"
#include "game/track/GateType.h"
#include "game/track/GiftBox.h"
#include "game/track/GiftBoxSkills.h"
#include "game/track/Money.h"
#include "game/track/MoneyParticle.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleHitHandler.h"
#include "game/track/OpenTheGate.h"
#include "game/track/PlankFX.h"
#include "game/track/SpeedObstacle.h"
#include "game/track/TopBricks.h"
#include "game/track/TrackState.h"
#include "game/track/UpgradeBarManager.h"
