#pragma once
// PanelBase: what every switched panel is to the panel manager: a component whose object is shown or
// hidden whole, and the kind of panel it is. Each panel kind fixes its Type when it is made, so
// content cannot mislabel a panel.
#include "engine/core/Component.h"
#include "game/ui/PanelType.h"

#include <boost/describe/class.hpp>

namespace game {

class PanelBase : public engine::Component {
public:
    [[nodiscard]] PanelType Type() const { return type; }

    BOOST_DESCRIBE_CLASS(PanelBase, (engine::Component), (), (), ())

protected:
    explicit PanelBase(PanelType type) : type(type) {}

private:
    PanelType type;
};

} // namespace game
