#include "game/finish/WalletText.h"

#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/core/Currency.h"
#include "game/enemies/CurrencyPopup.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WalletText)

void WalletText::OnEnable() {
    hasShown = false;
}

void WalletText::LateUpdate() {
    // Compared every frame rather than subscribed: the wallet changes from places that raise no event
    // (an era's starting money); the text is rebuilt only when the amount moved.
    Currency* wallet = Currency::Instance();
    if (!wallet) return;
    const float amount = wallet->CurrentCurrency();
    if (hasShown && amount == shown) return;
    Show(amount);
}

void WalletText::Show(float amount) {
    shown = amount;
    hasShown = true;
    if (engine::Text* label = text.Get()) label->SetText(prefix + CurrencyPopup::FormatAmount(amount));
}

} // namespace game
