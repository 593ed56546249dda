#pragma once
// SoldierEvolveButton: the pips on the soldier-evolve upgrade button. Every three purchases raise the
// starting soldiers by one evolve level; the pips light green for the purchases already made toward
// the next level, the rest grey.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Image;
}

namespace game {

class UpgradePart;

class SoldierEvolveButton : public engine::Component {
public:
    /// The evolve upgrade.
    UpgradePart* evolveUpgrade = nullptr;
    /// The pips, in lighting order; at least two.
    std::vector<engine::Handle<engine::Image>> countImage;
    BOOST_DESCRIBE_CLASS(SoldierEvolveButton, (engine::Component), (evolveUpgrade, countImage), (), ())

public:
    /// Reloads the upgrade; count := (level - 1) mod 3; all pips grey, then the first count green.
    void SetCountImage();
    /// Pips lit by the last SetCountImage.
    [[nodiscard]] int Count() const { return count; }

protected:
    void Start() override;

private:
    int count = 0;
};

} // namespace game
