/*
 * Passes a reward's name and picture on to a vase's label and quad. An unset label or quad is
 * skipped, so a vase with just one of them still works.
 */
#include "game/minigames/PlinkoVase.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "game/minigames/RewardPicture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoVase)

void PlinkoVase::SetRewardName(std::string_view newName) {
    if (engine::Text3D* label = rewardNameText.Get()) label->SetText(newName);
}

void PlinkoVase::SetRewardImage(std::string_view newImage) {
    if (engine::MeshRenderer* picture = rewardImage.Get()) ShowRewardPicture(*picture, newImage);
}

} // namespace game
