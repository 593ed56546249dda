#pragma once
// UpgradePart: one persistent upgrade (a data asset). Its level is kept in the preference store under
// saveKey + "level" (absent: level 1) and read back at every use, so every button and system that
// shares the asset agrees. For a level L:
//   value(L) = defaultValue + increaseValue * L          (level 1 already includes one step)
//   price(L) = p0 + s * L * (L - 1) / 2                  (p0 = defaultPrice[0], s = increasePrice[0])
// so with p0 = 100 and s = 50 levels 1, 2, 3, 4 cost 100, 150, 250, 400.
#include "engine/content/Reflect.h"
#include "engine/core/DataAsset.h"
#include "engine/prefs/PrefKeys.h"
#include "game/core/GameEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UpgradePart : public engine::DataAsset {
public:
    /// Raised after a purchase, before UpgradePurchased.
    GameEvent eventType = GameEvent::UpgradePurchased;
    float defaultValue = 0.0f;
    /// Value step per level.
    float increaseValue = 0.0f;
    /// Only the first entry is used: the price of level 1.
    std::vector<float> defaultPrice;
    /// Only the first entry is used: the price step factor.
    std::vector<float> increasePrice;
    /// Prefix of the preference key ("BarUpgrade" stores "BarUpgradelevel").
    std::string saveKey;
    static inline const engine::PrefKeys::Pattern levelKeyListed =
        engine::PrefKeys::Pattern("", "saveKey", "level", engine::PrefType::Int, "1",
                                  "level of each persistent upgrade", "UpgradePart");
    /// Shown on the button.
    std::string upgradeName;
    /// Shown on the button: a PNG path relative to the content folder.
    std::string icon;

    BOOST_DESCRIBE_CLASS(UpgradePart, (engine::DataAsset),
                         (eventType, defaultValue, increaseValue, defaultPrice, increasePrice, saveKey,
                          upgradeName, icon),
                         (), ())

    /// Each reloads the stored level first, then answers.
    [[nodiscard]] int32_t CurrentLevel();
    [[nodiscard]] float CurrentPrice();
    [[nodiscard]] float Value();
    [[nodiscard]] const std::string& UpgradeName() const { return upgradeName; }
    [[nodiscard]] const std::string& Icon() const { return icon; }

    /// The wallet holds at least the current price.
    [[nodiscard]] bool IsAvailable();
    /// Buys one level: takes the price from the wallet, stores the new level, raises eventType then
    /// UpgradePurchased. It does not check the wallet: callers ask IsAvailable first.
    void Upgrade();
    /// Reloads the stored level and recomputes the level, value and price from it.
    void LoadValues();

    /// The preference key of the level.
    [[nodiscard]] const std::string& LevelKey();
    [[nodiscard]] float PriceAt(int32_t level);
    [[nodiscard]] float ValueAt(int32_t level) const;

    int32_t currentLevel = 1;
    float value = 0.0f;
    float currentPrice = 0.0f;

private:
    [[nodiscard]] float FirstPrice();
    [[nodiscard]] float PriceStep();
    void ReportMissingPrices();

    std::string levelKey;
    bool reportedPrices = false;
};

} // namespace game
