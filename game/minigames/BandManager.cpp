/*
 * Answers the two questions a band trip asks: where riders land, and which transform they then
 * travel under.
 */
#include "game/minigames/BandManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BandManager)

glm::vec3 BandManager::GetBandPosition() const {
    return GetTransform().Position();
}

engine::Transform* BandManager::GetMinigamePos() const {
    // Looked up on each call, so callers get the area that is current now and should not keep the
    // pointer.
    MinigameManager* manager = MinigameManager::Instance();
    MiniGameArea* area = manager ? manager->GetCurrentMinigame() : nullptr;
    return area ? &area->GetTransform() : nullptr;
}

} // namespace game
