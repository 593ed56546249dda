/*
 * Ties the wallet to the scene: while enabled, it zeroes the run's count on GameStart and
 * publishes both amounts to the state registry.
 */
#include "game/core/CurrencyManager.h"

#include "engine/content/Content.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CurrencyManager)

void CurrencyManager::OnEnable() {
    // Each enable subscribes anew, so the subscription has to end on disable, or re-enabling would
    // stack handlers.
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(
            GameEvent::GameStart, *this,
            [] {
                if (Currency* wallet = Currency::Instance()) wallet->ResetCollectedCurrency();
            },
            EventManager::Lifetime::UntilDisable);
    published = engine::StateRegistry::Publish("Currency", [](engine::StateWriter& w) {
        // Looked up inside the callback rather than captured; without a wallet both figures are
        // written as 0.
        Currency* wallet = Currency::Instance();
        w.Float("CurrentCurrency", wallet ? wallet->CurrentCurrency() : 0.0);
        w.Float("CollectedCurrency", wallet ? wallet->CollectedCurrency() : 0.0);
    });
}

void CurrencyManager::OnDisable() {
    published.Reset();
}

} // namespace game
