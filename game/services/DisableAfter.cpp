/*
 * Counts down, in game time, the lifetime that OnEnable restores, then deactivates the object; a
 * zero lifetime ends at the first Update.
 */
#include "game/services/DisableAfter.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DisableAfter)

void DisableAfter::Update() {
    remaining -= GetWorld().Clock().deltaTime;
    if (remaining <= 0.0f) GetGameObject().SetActive(false);
}

} // namespace game
