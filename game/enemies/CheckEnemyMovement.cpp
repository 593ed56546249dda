/*
 * Passes a start request on to the walk component named in content.
 */
#include "game/enemies/CheckEnemyMovement.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemies/EnemyLeftRightMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CheckEnemyMovement)

void CheckEnemyMovement::EnemyMovement() {
    EnemyLeftRightMovement* walk = enemyMovement.Get();
    // The handle also gives null if it was never set; the warning carries the object's path so the
    // scene entry can be found.
    if (!walk) {
        engine::Log::Warning("CheckEnemyMovement \"" + GetTransform().Path() +
                                 "\": enemyMovement is not set; name the EnemyLeftRightMovement to start.",
                             this);
        return;
    }
    walk->LeftRightMove();
}

} // namespace game
