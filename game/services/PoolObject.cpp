#include "game/services/PoolObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "game/services/PoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PoolObject)

void PoolObject::OnDisable() {
    PoolManager* manager = owner.Get();
    if (!manager || manager->IsDestroying() || isPooled) return;
    isPooled = true;
    // Given back through a parent, the instance is still active itself: reactivating that parent
    // later would bring a queued instance back to life (shown, and handed out a second time).
    GetGameObject().SetActive(false);
    manager->ReturnToPool(*this);
}

} // namespace game
