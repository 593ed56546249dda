#pragma once
// UpgradePanel: hides the upgrade panel while the squad is past the finish or in the minigame, and
// shows it again when the minigame is over. Put it outside `root`, which it switches.
// It also publishes every upgrade asset's state for the state dump ("Upgrades").
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"

namespace game {

class UpgradePanel : public engine::Component {
public:
    /// The scene object of the upgrade panel.
    engine::Handle<engine::GameObject> root;

    BOOST_DESCRIBE_CLASS(UpgradePanel, (engine::Component), (root), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRootActive(bool value);

    engine::StatePublication published;
};

} // namespace game
