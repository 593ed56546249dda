/*
 * Switches the background on at wake, then starts the shop's rise and the menu's fade together on
 * the first frame.
 */
#include "game/ui/MainMenuPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/TweenAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainMenuPanel)

void MainMenuPanel::Awake() {
    if (engine::Image* background = GetComponent<engine::Image>()) background->SetEnabled(true);
}

void MainMenuPanel::Start() {
    if (engine::Transform* shop = upgradePanel.Get()) {
        glm::vec3 local = shop->LocalPosition();
        // Only y is replaced, so the shop keeps its x and z. OutBack carries it a little past 0
        // before it settles.
        local.y = UpgradeStartY;
        shop->SetLocalPosition(local);
        riseTween.Kill();
        riseTween =
            engine::Tween::LocalMoveY(*shop, 0.0f, UpgradeRiseDuration).SetEase(engine::Ease::OutBack);
    }
    if (TweenAnimation* fade = fadeAnimation.Get()) fade->Play();
}

} // namespace game
