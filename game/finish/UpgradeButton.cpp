/*
 * Joins a tappable button to an UpgradePart asset, which owns the level, the price and the
 * purchase itself. Awake connects the tap; Start subscribes to purchases and paints the first
 * state. From then on Refresh does all the writing to labels, icon and grey-out, run by purchase
 * events and around each tap. The button keeps no copy of the level or price, so it has nothing of
 * its own to bring up to date.
 */
#include "game/finish/UpgradeButton.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/finish/UpgradePart.h"
#include "game/services/FloatText.h"
#include "game/services/HapticManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeButton)

void UpgradeButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        click = button->OnClick().Connect([this] { OnClick(); });
    else
        engine::Log::Error("UpgradeButton on \"" + GetGameObject().GetName() +
                               "\": no Button on the same object; add one so that a tap buys the upgrade",
                           this);
}

void UpgradeButton::Start() {
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEvent::UpgradePurchased, *this, [this] { Refresh(); });
    Refresh();
}

// Here true means the grey-out images are on, not that the button is usable; Refresh therefore
// passes the negated availability.
void UpgradeButton::SetActive(bool value) {
    for (const auto& image : disableImages)
        if (engine::GameObject* go = image.Get()) go->SetActive(value);
}

void UpgradeButton::Refresh() {
    UpgradePart* part = upgradePart;
    if (!part) {
        // Refresh runs again on purchases and taps, so the flag keeps a missing asset to one log
        // entry per button.
        if (!reportedMissingPart) {
            reportedMissingPart = true;
            engine::Log::Error("UpgradeButton on \"" + GetGameObject().GetName() +
                                   "\": upgradePart is not set; name an UpgradePart asset in the content",
                               this);
        }
        return;
    }
    SetActive(!part->IsAvailable());
    const int32_t level = part->CurrentLevel();
    // Integer division groups levels by three: levels 1 to 3 show 0, level 4 shows (4 - 1) / 3 =
    // 1.
    if (engine::Text* t = levelText.Get())
        t->SetText("Level " + std::to_string(evolveButton ? (level - 1) / 3 : level));
    if (engine::Text* t = currencyText.Get()) {
        std::string price = "$";
        AppendFloatText(price, part->CurrentPrice());
        t->SetText(price);
    }
    if (engine::Text* t = upgradeName.Get()) t->SetText(part->UpgradeName());
    if (engine::Image* image = iconImage.Get()) image->sprite = part->Icon();
}

void UpgradeButton::OnClick() {
    Refresh();
    // Upgrade does not test the wallet, so this check must stay ahead of it.
    if (!upgradePart || !upgradePart->IsAvailable()) return;
    upgradePart->Upgrade();
    // Covers a scene without an EventManager, where no purchase event would bring the new level
    // here.
    Refresh();
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);

    punchTween.Kill(true);
    punchTween =
        engine::Tween::PunchScale(GetTransform(), glm::vec3(0.25f), 0.25f, 10, 1.0f).OnComplete([this] {
            // The resting size is 1 on every axis whatever scale the punch began from, so quick
            // repeated taps do not add up.
            GetTransform().SetLocalScale(glm::vec3(1.0f));
        });
}

} // namespace game
