#pragma once
// StaticPanel: the settings button and the money display, on screen beside whichever panel is shown,
// except during a minigame. Not a switched panel: the panel manager leaves it alone. The settings
// button opens (or closes) the settings sheet.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <boost/describe/class.hpp>

namespace game {

class SettingsMenu;

class StaticPanel final : public engine::Component {
public:
    engine::Handle<engine::GameObject> settingsButton;
    /// The money display; it may live outside this panel's template (the scene's counter).
    engine::Handle<engine::GameObject> currencyPopupRoot;
    /// The sheet the settings button opens.
    engine::Handle<SettingsMenu> settingsMenu;

    BOOST_DESCRIBE_CLASS(StaticPanel, (engine::Component), (settingsButton, currencyPopupRoot, settingsMenu), (),
                         ())

    /// Shows or hides both.
    void RootsActivate(bool state);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::SignalConnection settingsClick;
};

} // namespace game
