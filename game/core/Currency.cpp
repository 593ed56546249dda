/*
 * Keeps the wallet in memory and writes it through to the preference store on each change, while
 * the run's count stays in memory only. Methods that touch either amount call EnsureLoaded first,
 * so the store is read once, on first use.
 */
#include "game/core/Currency.h"

#include "engine/content/Content.h"
#include "engine/prefs/Prefs.h"
#include "game/enemies/CurrencyPopup.h"
#include "game/runner/Player.h"

namespace game {

ENGINE_REGISTER_ASSET(Currency)

void Currency::EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    collectedCurrency = 0.0f;
    currentCurrency = engine::Prefs::GetFloat(CurrencyKey, 0.0f);
}

void Currency::AddCurrency(float incrementAmount) {
    EnsureLoaded();
    const float change = multiplier * incrementAmount;
    currentCurrency += change;
    engine::Prefs::SetFloat(CurrencyKey, currentCurrency);
    // Spending counts too: with multiplier 2, adding -5 during a run takes 10 from both the wallet
    // and the run's count.
    if (const Player* player = Player::Instance(); player && player->IsGameStarted)
        collectedCurrency += change;
    if (CurrencyPopup* popup = CurrencyPopup::Instance()) popup->UpdateCoinText();
}

// Unlike AddCurrency, this applies no multiplier, leaves the run's count alone and does not
// refresh the popup.
void Currency::SetCurrency(float currency) {
    EnsureLoaded();
    currentCurrency = currency;
    engine::Prefs::SetFloat(CurrencyKey, currentCurrency);
}

void Currency::ResetCollectedCurrency() {
    EnsureLoaded();
    collectedCurrency = 0.0f;
}

float Currency::CurrentCurrency() {
    EnsureLoaded();
    return currentCurrency;
}

float Currency::CollectedCurrency() {
    EnsureLoaded();
    return collectedCurrency;
}

} // namespace game
