#pragma once
// game/enemies: enemies (health, walk, attack, bullets, the dump's counts), hit feedback (reactions,
// punches, floating numbers, screen texts, flying coins) and the money counter.
#include "game/enemies/CheckEnemyMovement.h"
#include "game/enemies/CurrencyMovementHandler.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/enemies/DamageTextManager.h"
#include "game/enemies/EnemiesState.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimController.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLeftRightMovement.h"
#include "game/enemies/HitReaction.h"
#include "game/enemies/HitText.h"
#include "game/enemies/MovementReaction.h"
#include "game/enemies/PunchEffect.h"
#include "game/enemies/ScaleReaction.h"
#include "game/enemies/UIHudSpawner.h"
