#pragma once
// PlinkoStartPanel: the prompt that asks the player to drag and start the plinko. It shows at
// MinigameEnter and hides at PlinkoStarted (the first drag).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

namespace game {

class PlinkoStartPanel final : public engine::SceneSingleton<PlinkoStartPanel> {
public:
    /// The prompt.
    engine::Handle<engine::GameObject> root;
    BOOST_DESCRIBE_CLASS(PlinkoStartPanel, (engine::SceneSingleton<PlinkoStartPanel>), (root), (), ())

    /// Shows or hides the prompt.
    void PanelActivate(bool activate);

protected:
    void OnEnable() override;
};

} // namespace game
