/*
 * Shows or hides a reward quad. The texture is set before the renderer is enabled, so the previous
 * picture does not show first.
 */
#include "game/minigames/RewardPicture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ShowRewardPicture(engine::MeshRenderer& picture, std::string_view sprite) {
    if (sprite.empty()) {
        picture.SetEnabled(false);
        return;
    }
    engine::Material& material = picture.GetMaterial();
    if (material.mainTexture != sprite) material.mainTexture.assign(sprite);
    picture.SetEnabled(true);
}

} // namespace game
