#include "game/minigames/BandManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BandManager)

glm::vec3 BandManager::GetBandPosition() const { return {}; }
engine::Transform* BandManager::GetMinigamePos() const { return nullptr; }

} // namespace game
