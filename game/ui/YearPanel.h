#pragma once
// YearPanel: the panel of a won run that passed an era gate. For now it announces the new era and
// offers the button on to the next level, which the scene then plays in the new era.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>

namespace game {

class YearPanel final : public PanelBase {
public:
    YearPanel() : PanelBase(PanelType::Year) {}

    /// The button on to the next level (the Button on this object is the one bound).
    engine::Handle<engine::GameObject> nextButton;

    BOOST_DESCRIBE_CLASS(YearPanel, (PanelBase), (nextButton), (), ())

    /// Loads the next level and hides the panel.
    void NextLevel();
    /// Shows or hides the next button.
    void NextButtonEnable(bool enable);

protected:
    void Awake() override;

private:
    engine::SignalConnection nextClick;
};

} // namespace game
