#pragma once
// YearPanel: the panel of a won run that passed an era gate. A row of cards, one per era: the eras
// already behind the squad show their unlocked face, the one just reached unlocks with a pop, later
// ones stay locked. The button on to the next level (played in the new era) comes after 3 s, so the
// player sees the new weapons before tapping on.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/Subscription.h"
#include "game/ui/PanelBase.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class YearCard;

class YearPanel final : public PanelBase {
public:
    YearPanel() : PanelBase(PanelType::Year) {}

    /// Real seconds from the panel coming on to the next button showing.
    static constexpr float NextButtonDelay = 3.0f;

    /// One card per era, indexed by era.
    std::vector<engine::Handle<YearCard>> yearCards;
    /// The button on to the next level (the Button on this object is the one bound).
    engine::Handle<engine::GameObject> nextButton;

    BOOST_DESCRIBE_CLASS(YearPanel, (PanelBase), (yearCards, nextButton), (), ())

    /// Locks every card, unlocks those of the eras before the current one and pops the current one.
    void SetContent();
    /// The current era's card unlocks with its pop.
    void CurrentYearCardAnimation();
    /// Loads the next level and hides the panel.
    void NextLevel();
    /// Shows or hides the next button.
    void NextButtonEnable(bool enable);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] YearCard* Card(int era, bool report);

    engine::SignalConnection nextClick;
    engine::Subscription nextButtonTimer;
    engine::StatePublication published;
    int shownYear = 0;
};

} // namespace game
