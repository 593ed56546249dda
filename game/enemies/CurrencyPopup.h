#pragma once
// CurrencyPopup: the in-run money counter. It shows the wallet's amount and is visible from GameStart
// to GameEnd; the wallet refreshes it after every change.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class CurrencyPopup final : public engine::SceneSingleton<CurrencyPopup> {
public:
    /// Shown during the run.
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> currencyText;

    /// currencyText := the wallet's amount, one decimal with a dot, whole amounts without decimals.
    void UpdateCoinText();

    /// The counter's text for an amount ("350", "12.5", "3.0" for 2.96).
    [[nodiscard]] static std::string FormatAmount(float amount);

    BOOST_DESCRIBE_CLASS(CurrencyPopup, (engine::SceneSingleton<CurrencyPopup>), (root, currencyText), (), ())

protected:
    void OnEnable() override;
};

} // namespace game
