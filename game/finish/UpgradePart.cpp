#include "game/finish/UpgradePart.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_ASSET(UpgradePart)
ENGINE_CONTENT_FILE_FIELD(UpgradePart, icon, "", "")

const std::string& UpgradePart::LevelKey() {
    // saveKey never changes in play; built once so that reading the level allocates nothing.
    if (levelKey.empty()) levelKey = saveKey + "level";
    return levelKey;
}

void UpgradePart::ReportMissingPrices() {
    if (reportedPrices) return;
    reportedPrices = true;
    engine::Log::Error(
        "UpgradePart \"" + GetName() +
        "\": defaultPrice and increasePrice need one entry each (the price of level 1 and the price "
        "step); a missing entry counts as 0");
}

float UpgradePart::FirstPrice() {
    if (!defaultPrice.empty()) return defaultPrice.front();
    ReportMissingPrices();
    return 0.0f;
}

float UpgradePart::PriceStep() {
    if (!increasePrice.empty()) return increasePrice.front();
    ReportMissingPrices();
    return 0.0f;
}

float UpgradePart::PriceAt(int32_t level) {
    const double l = level;
    return static_cast<float>(FirstPrice() + PriceStep() * (l * (l - 1.0) / 2.0));
}

float UpgradePart::ValueAt(int32_t level) const {
    return defaultValue + increaseValue * static_cast<float>(level);
}

void UpgradePart::LoadValues() {
    // A level is at least 1; a smaller stored number can only come from a damaged store.
    const int stored = engine::Prefs::GetInt(LevelKey(), 1);
    currentLevel = stored < 1 ? 1 : stored;
    value = ValueAt(currentLevel);
    currentPrice = PriceAt(currentLevel);
}

int32_t UpgradePart::CurrentLevel() {
    LoadValues();
    return currentLevel;
}

float UpgradePart::CurrentPrice() {
    LoadValues();
    return currentPrice;
}

float UpgradePart::Value() {
    LoadValues();
    return value;
}

bool UpgradePart::IsAvailable() {
    Currency* wallet = Currency::Instance();
    return wallet && wallet->CurrentCurrency() >= CurrentPrice();
}

void UpgradePart::Upgrade() {
    LoadValues();
    if (Currency* wallet = Currency::Instance()) {
        // The wallet scales every change by its multiplier; a purchase must cost the price shown and
        // checked, never more (with a multiplier of 2 the wallet would go below zero).
        const float m = wallet->Multiplier();
        if (m != 0.0f)
            wallet->AddCurrency(-currentPrice / m);
        else
            wallet->SetCurrency(wallet->CurrentCurrency() - currentPrice);
    }
    const int32_t before = currentLevel;
    currentLevel += 1;
    value += increaseValue;
    currentPrice += PriceStep() * static_cast<float>(before);
    engine::Prefs::SetInt(LevelKey(), currentLevel);
    if (EventManager* bus = EventManager::Instance()) {
        bus->RaiseEvent(eventType);
        bus->RaiseEvent(GameEvent::UpgradePurchased);
    }
}

} // namespace game
