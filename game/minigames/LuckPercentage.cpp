/*
 * Fills the three odds labels from the player's luck, once at start and again on each wheel-luck
 * purchase heard while the component is enabled.
 */
#include "game/minigames/LuckPercentage.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/runner/PlayerStats.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LuckPercentage)

std::string LuckPercentage::PercentText(int percent) {
    return "%" + std::to_string(percent);
}

void LuckPercentage::OnEnable() {
    // The subscription is made anew at each enable and ends at disable, so toggling the component
    // never leaves two of them.
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::WheelLuckUpgradePurchased, *this, [this] { SetTexts(); },
            EventManager::Lifetime::UntilDisable);
}

void LuckPercentage::Start() {
    // A missing label is reported but does not stop the others: SetTexts still runs and skips just
    // the handle that resolves to null.
    if (!commonLuckText || !rareLuckText || !epicLuckText)
        engine::Log::Error("LuckPercentage \"" + GetTransform().Path() +
                               "\": commonLuckText, rareLuckText and epicLuckText must all name text labels",
                           this);
    SetTexts();
}

void LuckPercentage::SetTexts() {
    // Without stats the labels read %65, %25 and %10, which add up to 100.
    const PlayerStats* stats = PlayerStats::Instance();
    // Without the stats the odds are those of no luck at all.
    const int common = stats ? stats->CommonLuck() : 65;
    const int rare = stats ? stats->RareLuck() : 25;
    const int epic = stats ? stats->EpicLuck() : 10;
    if (engine::Text* t = commonLuckText.Get()) t->SetText(PercentText(common));
    if (engine::Text* t = rareLuckText.Get()) t->SetText(PercentText(rare));
    if (engine::Text* t = epicLuckText.Get()) t->SetText(PercentText(epic));
}

} // namespace game
