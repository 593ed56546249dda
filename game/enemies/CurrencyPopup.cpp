/*
 * Keeps the money text in step with the wallet and switches its root object on and off with the
 * run's start and end events.
 */
#include "game/enemies/CurrencyPopup.h"

#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/services/Calc.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CurrencyPopup)

void CurrencyPopup::OnEnable() {
    // Comes before the bus check, so the amount is filled in even in a scene without an
    // EventManager.
    UpdateCoinText();
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    // OnEnable subscribes anew each time, so both subscriptions last only until disable; otherwise
    // handlers would pile up.
    bus->SubscribeEvent(
        GameEvent::GameStart, *this,
        [this] {
            if (engine::GameObject* go = root.Get()) go->SetActive(true);
        },
        EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::GameEnd, *this,
        [this] {
            if (engine::GameObject* go = root.Get()) go->SetActive(false);
        },
        EventManager::Lifetime::UntilDisable);
}

void CurrencyPopup::UpdateCoinText() {
    engine::Text* text = currencyText.Get();
    Currency* wallet = Currency::Instance();
    // Without a wallet the text keeps what it showed before.
    if (!text || !wallet) return;
    text->SetText(FormatAmount(wallet->CurrentCurrency()));
}

std::string CurrencyPopup::FormatAmount(float amount) {
    return Calc::LimitedFloatWithDot(amount, 1, true);
}

} // namespace game
