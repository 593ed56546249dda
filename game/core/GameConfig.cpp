/*
 * Implements the wallet aids, which go through Currency so that its in-memory amount and the
 * stored one change together.
 */
#include "game/core/GameConfig.h"

#include "engine/content/Content.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "game/core/Currency.h"

namespace game {

ENGINE_REGISTER_ASSET(GameConfig)

namespace {
void SetWallet(float amount) {
    if (Currency* wallet = Currency::Instance()) wallet->SetCurrency(amount);
}
} // namespace

void GameConfig::SetMaxCurrency() {
    SetWallet(99999.0f);
}

void GameConfig::ResetCurrency() {
    SetWallet(0.0f);
}

void GameConfig::ClearPrefs() {
    engine::Prefs::DeleteAll();
    // Emptying the store does not touch the amount Currency holds in memory; its next change would
    // write the old money back.
    SetWallet(0.0f);
}

} // namespace game
