#pragma once
// Currency: the player's money wallet, a singleton data asset. The amount lives here for the app run
// and in the preference store ("currency", a float) across runs; every change is stored at once.
// Besides the total it counts the money earned since the current run started (the success panel's
// figure).
#include "engine/core/SingletonAsset.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

namespace game {

class Currency final : public engine::SingletonAsset<Currency> {
public:
    /// The stored key of the money.
    static constexpr const char* CurrencyKey = "currency";
    static inline const engine::PrefKeys::Key currencyKeyListed{
        CurrencyKey, engine::PrefType::Float, "0", "money", "Currency (every gain and purchase)"};

    /// Factor on every change of the amount.
    float multiplier = 1.0f;

    /// Adds multiplier x incrementAmount (negative to spend; there is no lower bound) and stores it.
    /// Once the run has started in this scene (the Player's run flag) the same is added to the run's
    /// count. Then refreshes the money display.
    void AddCurrency(float incrementAmount);
    /// Sets the money and stores it.
    void SetCurrency(float currency);
    void SetMaxCurrency() { SetCurrency(99999.0f); }
    void ResetCurrency() { SetCurrency(0.0f); }
    /// The run's count back to 0.
    void ResetCollectedCurrency();

    [[nodiscard]] float Multiplier() const { return multiplier; }
    void SetMultiplier(float value) { multiplier = value; }
    [[nodiscard]] float CurrentCurrency();
    [[nodiscard]] float CollectedCurrency();

    BOOST_DESCRIBE_CLASS(Currency, (engine::SingletonAsset<Currency>), (multiplier), (), ())

private:
    // The asset is "enabled" on its first use in the app run: the amount comes from the store then.
    void EnsureLoaded();

    float currentCurrency = 0.0f;
    float collectedCurrency = 0.0f;
    bool loaded = false;
};

} // namespace game
