#pragma once
// MainMenuPanel: the menu shown before the run (the upgrade shop and the money). It gives way to the
// run on GameStart. The panel manager of the interface will switch it with the other panels; until
// then this is all the menu does.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MainMenuPanel : public engine::Component {
public:
    /// The object holding the menu's contents, hidden when the run starts.
    engine::Handle<engine::GameObject> panel;

    BOOST_DESCRIBE_CLASS(MainMenuPanel, (engine::Component), (panel), (), ())

protected:
    void OnEnable() override;
};

} // namespace game
