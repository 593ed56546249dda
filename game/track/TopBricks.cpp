/*
 * Applies one setup to a whole layer of pieces, skipping handles that resolve to nothing, and can
 * reverse the list that holds their breaking order.
 */
#include "game/track/TopBricks.h"

#include "engine/content/Content.h"
#include "game/track/BarObjectPiece.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(TopBricks)

void TopBricks::SetParentObject(engine::Material* material) {
    for (const auto& handle : sawPieces)
        if (BarObjectPiece* piece = handle.Get()) {
            piece->SetWeaponEvolveObject();
            piece->SetMaterial(material);
        }
}

void TopBricks::ReverseList() {
    std::reverse(sawPieces.begin(), sawPieces.end());
}

} // namespace game
