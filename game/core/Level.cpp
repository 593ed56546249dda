/*
 * Moves a level's finish along z, setting its x and y to 0.
 */
#include "game/core/Level.h"

#include "engine/content/Content.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level)

void Level::SetFinishPos(float zValue) {
    if (engine::Transform* finish = finishPos.Get()) finish->SetPosition({0.0f, 0.0f, zValue});
}

} // namespace game
