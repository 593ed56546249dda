#pragma once
// MainMenuPanel: the menu before the run, with the upgrade shop. Its background image comes on when
// it wakes; on its first frame the shop rises into place from below and the menu's fade plays. The
// panel manager hides it when the run starts.
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>

namespace engine {
class Transform;
}

namespace game {

class TweenAnimation;

class MainMenuPanel final : public PanelBase {
public:
    /// Local y the shop starts from, and the seconds it takes to rise to 0.
    static constexpr float UpgradeStartY = -1000.0f;
    static constexpr float UpgradeRiseDuration = 0.5f;

    MainMenuPanel() : PanelBase(PanelType::Main) {}

    /// The menu's fade, played on its first frame.
    engine::Handle<TweenAnimation> fadeAnimation;
    /// The upgrade shop block that rises in.
    engine::Handle<engine::Transform> upgradePanel;

    BOOST_DESCRIBE_CLASS(MainMenuPanel, (PanelBase), (fadeAnimation, upgradePanel), (), ())

protected:
    void Awake() override;
    void Start() override;

private:
    engine::TweenHandle riseTween;
};

} // namespace game
