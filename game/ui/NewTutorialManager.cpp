/*
 * Pages through tutorial screens during the first level's minigame and stores that the tutorial is
 * done. Start decides whether it applies and subscribes to MinigameEnter; from there ShowTutorial
 * shows a screen and arms a delayed button, whose click moves tutorialIndex on and calls
 * ShowTutorial again. TutorialComplete ends the loop by setting the stored flag, which the public
 * steps check before they act. tutorialIndex and the one pending routine are the state these steps
 * share.
 */
#include "game/ui/NewTutorialManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/RoutineRunner.h"
#include "engine/flow/RoutineWaits.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "game/minigames/PlinkoStartPanel.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(NewTutorialManager)

std::string NewTutorialManager::Where() const {
    return "NewTutorialManager \"" + GetTransform().Path() + "\": ";
}

bool NewTutorialManager::IsDone() {
    // A key that was never stored reads 0, which means not done.
    return engine::Prefs::GetInt(_tutorialKey, 0) == 1;
}

void NewTutorialManager::Awake() {
    if (engine::GameObject* button = nextButton.Get()) {
        if (engine::Button* clickable = button->GetComponent<engine::Button>())
            nextClick = clickable->OnClick().Connect([this] { NextButtonClicked(); });
        else
            engine::Log::Error(Where() + "nextButton \"" + button->GetTransform().Path() +
                                   "\" has no Button, so the screens cannot be paged; add one",
                               this);
    }
    // Published from the start and kept while the object is switched off, so a dump shows a
    // finished tutorial as done rather than leaving it out.
    published = engine::StateRegistry::Publish("Tutorial", [this](engine::StateWriter& w) {
        w.Int("step", tutorialIndex);
        w.Bool("done", IsDone());
    });
}

void NewTutorialManager::Start() {
    // Whatever index the content gives, paging starts at the first screen.
    tutorialIndex = 0;
    HideScreens();
    if (engine::Prefs::GetInt(_tutorialKey, 0) != 0) {
        GetGameObject().SetActive(false);
        return;
    }
    YearManager* years = YearManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    if (!years || !levels) {
        engine::Log::Error(Where() + (years ? "no LevelManager" : "no YearManager") +
                               " in the scene, so the first level cannot be told and no tutorial shows",
                           this);
        return;
    }
    // On any other level nothing is subscribed, so no screen comes up by itself; the flag stays
    // unset and the object stays on.
    if (years->GetYear() != 0 || levels->GetLevelIndex() != 0) return;
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Error(Where() + "no EventManager in the scene, so the tutorial never shows", this);
        return;
    }
    bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { ShowTutorial(); });
}

void NewTutorialManager::ShowTutorial() {
    if (IsDone()) return;
    if (tutorialParts.empty()) {
        engine::Log::Error(Where() + "tutorialParts is empty, so there is no screen to show; list the "
                                     "tutorial's screens in order",
                           this);
        return;
    }
    // All screens go off first, so the one switched on next is the only one showing.
    HideScreens();
    const int last = static_cast<int>(tutorialParts.size()) - 1;
    // The index is a public field that content can set, so it is brought into range before it is
    // used to index the list.
    tutorialIndex = std::clamp(tutorialIndex, 0, last);
    if (engine::GameObject* screen = tutorialParts[static_cast<size_t>(tutorialIndex)].Get())
        screen->SetActive(true);
    else
        engine::Log::Error(Where() + "tutorialParts[" + std::to_string(tutorialIndex) +
                               "] names no object; that screen stays blank",
                           this);
    // The last screen gets no button; it waits for TutorialComplete.
    if (tutorialIndex < last) NextButtonActivate();
}

void NewTutorialManager::NextButtonActivate() {
    // Drops a wait already running. Otherwise the older one would bring the button up too early on
    // the new screen.
    StopNextButton();
    if (!IsActiveAndEnabled()) return;
    nextButtonRoutine = engine::StartRoutine(*this, ShowNextButtonLater());
}

engine::Routine NewTutorialManager::ShowNextButtonLater() {
    // Game time would make the delay shorter while the plinko runs fast.
    co_await engine::RealSeconds(NextButtonDelay);
    SetNextButtonActive(true);
}

void NewTutorialManager::NextButtonClicked() {
    if (IsDone() || tutorialParts.empty()) return;
    const int last = static_cast<int>(tutorialParts.size()) - 1;
    // With 3 screens last is 2: a click on screen 1 makes the index 2 and turns the prompt on. A
    // click beyond that gives 3, which misses the test and is clamped back to 2, so the prompt is
    // not turned on again.
    tutorialIndex += 1;
    if (tutorialIndex == last) {
        if (PlinkoStartPanel* prompt = PlinkoStartPanel::Instance())
            prompt->PanelActivate(true);
        else
            engine::Log::Warning(Where() + "no PlinkoStartPanel in the scene, so the last screen shows no "
                                           "start prompt",
                                 this);
    }
    tutorialIndex = std::clamp(tutorialIndex, 0, last);
    // Hidden before the next screen shows, so the button comes back only when ShowTutorial arms it
    // and the delay has passed.
    SetNextButtonActive(false);
    ShowTutorial();
}

void NewTutorialManager::TutorialComplete() {
    if (IsDone()) return;
    // Stored before anything is hidden; from here ShowTutorial and NextButtonClicked return at
    // once.
    engine::Prefs::SetInt(_tutorialKey, 1);
    HideScreens();
    // A button still due would otherwise come up over a finished tutorial.
    StopNextButton();
    SetNextButtonActive(false);
}

bool NewTutorialManager::NextButtonPending() {
    return engine::IsRoutineRunning(*this, nextButtonRoutine);
}

void NewTutorialManager::HideScreens() {
    // Entries that name no object are skipped, so a gap in the list does not stop the rest from
    // being hidden.
    for (const auto& part : tutorialParts)
        if (engine::GameObject* screen = part.Get()) screen->SetActive(false);
}

void NewTutorialManager::SetNextButtonActive(bool active) {
    if (engine::GameObject* button = nextButton.Get()) button->SetActive(active);
}

void NewTutorialManager::StopNextButton() {
    engine::StopRoutine(*this, nextButtonRoutine);
}

} // namespace game
