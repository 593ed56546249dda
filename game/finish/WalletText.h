#pragma once
// WalletText: the money shown on the main menu, beside the upgrade buttons. It follows the wallet
// whenever the amount changes (a purchase, an era's starting money), in the in-run counter's form.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class WalletText : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    /// Written before the amount ("$").
    std::string prefix = "$";

    BOOST_DESCRIBE_CLASS(WalletText, (engine::Component), (text, prefix), (), ())

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(float amount);

    float shown = 0.0f;
    bool hasShown = false;
};

} // namespace game
