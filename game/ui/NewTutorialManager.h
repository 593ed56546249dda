#pragma once
// NewTutorialManager: the plinko tutorial of the game's very first level (era 0, level index 0). When
// the squad enters the minigame it shows the first of its screens; the next button comes up 1.5 s
// (real time: the plinko speeds game time up) after each screen that has a successor, and paging onto
// the last screen turns the plinko start prompt on. The first drag on the cup completes the tutorial
// for good: "NewTutorialKey" = 1, and from then on the manager switches its own object off on its
// first frame.
//
// Content: tutorialParts are the screens in order, nextButton the object of the "TutorialNextButton"
// button (its click pages on). Its part of the state dump is "Tutorial": {"step", "done"}.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Signal.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/Routine.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class NewTutorialManager final : public engine::SceneSingleton<NewTutorialManager> {
public:
    /// The stored flag: 1 once the tutorial is done.
    static constexpr std::string_view _tutorialKey = "NewTutorialKey";
    static inline const engine::PrefKeys::Key tutorialKeyListed{
        _tutorialKey, engine::PrefType::Int, "0", "the tutorial is done (1)", "NewTutorialManager"};
    /// Real seconds a screen stays up before the next button shows.
    static constexpr float NextButtonDelay = 1.5f;

    /// The screens, in order.
    std::vector<engine::Handle<engine::GameObject>> tutorialParts;
    /// The button object that pages on.
    engine::Handle<engine::GameObject> nextButton;
    /// The screen on show.
    int tutorialIndex = 0;

    BOOST_DESCRIBE_CLASS(NewTutorialManager, (engine::SceneSingleton<NewTutorialManager>),
                         (tutorialParts, nextButton, tutorialIndex), (), ())

    /// Shows screen tutorialIndex (clamped to the screens), and arms the next button unless it is the
    /// last one. Nothing once the tutorial is done.
    void ShowTutorial();
    /// Shows the next button NextButtonDelay real seconds from now.
    void NextButtonActivate();
    /// The next button's click: the next screen (with the start prompt on the last one).
    void NextButtonClicked();
    /// The first drag on the plinko cup: done and stored; screens and button hidden.
    void TutorialComplete();

    /// "NewTutorialKey" holds 1.
    [[nodiscard]] static bool IsDone();
    /// Whether the next button is waiting to come up.
    [[nodiscard]] bool NextButtonPending();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowNextButtonLater();
    void HideScreens();
    void SetNextButtonActive(bool active);
    void StopNextButton();
    [[nodiscard]] std::string Where() const;

    engine::RoutineHandle nextButtonRoutine;
    engine::SignalConnection nextClick;
    engine::StatePublication published;
};

} // namespace game
