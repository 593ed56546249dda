/*
 * Lets three game events switch the panel root, and offers the upgrades' state for as long as the
 * component is enabled. Reaching the finish and entering the minigame both hide the root; of these
 * events only MinigameExit shows it again.
 */
#include "game/finish/UpgradePanel.h"

#include "engine/content/Content.h"
#include "game/core/EventManager.h"
#include "game/finish/UpgradePart.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradePanel)

void UpgradePanel::OnEnable() {
    if (EventManager* bus = EventManager::Instance()) {
        using L = EventManager::Lifetime;
        // UntilDisable pairs with subscribing in OnEnable: each enable adds a fresh set, so
        // longer-lived ones would pile up.
        bus->SubscribeEvent(
            GameEvent::MinigameEnter, *this, [this] { SetRootActive(false); }, L::UntilDisable);
        bus->SubscribeEvent(
            GameEvent::MinigameExit, *this, [this] { SetRootActive(true); }, L::UntilDisable);
        bus->SubscribeEvent(
            GameEvent::ReachedFinish, *this, [this] { SetRootActive(false); }, L::UntilDisable);
    }
    published = engine::StateRegistry::Publish("Upgrades", [this](engine::StateWriter& w) {
        // The getters reload the stored level, so the dump reflects the preferences at the moment
        // it is written.
        for (UpgradePart* part : GetWorld().LoadAllAssets<UpgradePart>()) {
            w.BeginObject(part->GetName());
            w.Int("CurrentLevel", part->CurrentLevel());
            w.Float("CurrentPrice", part->CurrentPrice());
            w.Float("Value", part->Value());
            w.EndObject();
        }
    });
}

void UpgradePanel::OnDisable() {
    // The published callback captures this, so it must not outlive the enabled period.
    published.Reset();
}

void UpgradePanel::SetRootActive(bool value) {
    if (engine::GameObject* go = root.Get()) go->SetActive(value);
}

} // namespace game
