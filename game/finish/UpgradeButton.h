#pragma once
// UpgradeButton: shows one upgrade's name, icon, level and price, greys itself out while the wallet
// cannot pay, and buys one level per tap (a light vibration and a punch of the button). Every
// purchase of any upgrade refreshes every button, so two buttons on one asset always agree.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class UpgradePart;

class UpgradeButton : public engine::Component {
public:
    /// "${price}".
    engine::Handle<engine::Text> currencyText;
    /// "Level {level}", or the soldier tier when evolveButton is set.
    engine::Handle<engine::Text> levelText;
    /// The asset's upgradeName.
    engine::Handle<engine::Text> upgradeName;
    /// The asset's icon.
    engine::Handle<engine::Image> iconImage;
    /// Shown while the upgrade cannot be paid.
    std::vector<engine::Handle<engine::GameObject>> disableImages;
    /// The upgrade this button buys (an asset name in content).
    UpgradePart* upgradePart = nullptr;
    /// The level is shown as a soldier tier: (level - 1) / 3.
    bool evolveButton = false;

    BOOST_DESCRIBE_CLASS(UpgradeButton, (engine::Component),
                         (currencyText, levelText, upgradeName, iconImage, disableImages, upgradePart,
                          evolveButton),
                         (), ())

    /// Bound to the tap of the Button on the same object: buys a level when the wallet can pay.
    void OnClick();
    /// Shows (true) or hides every entry of disableImages.
    void SetActive(bool value);
    /// Puts the upgrade's current state on the labels, the icon and the grey-out.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::TweenHandle punchTween;
    engine::SignalConnection click;
    bool reportedMissingPart = false;
};

} // namespace game
