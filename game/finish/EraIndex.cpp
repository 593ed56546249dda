/*
 * Reads the era from the scene's YearManager and falls back to era 0 with a logged error, so
 * callers get an index even in a scene without one.
 */
#include "game/finish/EraIndex.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/YearManager.h"

namespace game {

int EraIndex(const engine::Component& owner) {
    if (YearManager* years = YearManager::Instance()) return years->GetYear();
    engine::Log::Error("\"" + owner.GetTransform().Path() +
                           "\": no YearManager in the scene, so era 0 is shown; add one to scenes/Game.json",
                       &owner);
    return 0;
}

} // namespace game
