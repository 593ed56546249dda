/*
 * Gives all blocks of a row the same health; each label is refreshed last because it is built from
 * objHealth.
 */
#include "game/finish/FinishObj.h"

#include "engine/core/GameObject.h"
#include "game/finish/FinishObject.h"

namespace game {

void FinishObj::SetHealthObject(int health) const {
    for (const auto& handle : objects) {
        FinishObject* block = handle.Get();
        if (!block) continue;
        block->GetGameObject().SetActive(true);
        block->objHealth = health;
        block->RefreshText();
    }
}

} // namespace game
