/*
 * Passes a level-up on to the station that countEvolveManager names and touches no collect object
 * itself. When the handle is empty it logs an error and does nothing more.
 */
#include "game/track/EvolveHit.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/track/CountEvolveManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EvolveHit)

void EvolveHit::OnLevelUp() {
    if (CountEvolveManager* station = countEvolveManager.Get()) {
        station->OnEvolveLevelUp(true);
        return;
    }
    engine::Log::Error("EvolveHit \"" + GetTransform().Path() +
                           "\": countEvolveManager is not set; name the station whose stack it evolves",
                       this);
}

} // namespace game
