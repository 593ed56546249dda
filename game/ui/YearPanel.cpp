/*
 * Fills the era cards and offers the way on each time the panel is enabled. OnEnable hides the
 * next button, rebuilds the cards from the YearManager's year and starts the timer that brings the
 * button back. A click, bound in Awake, goes to NextLevel. shownYear is the era read at the last
 * rebuild, and both the pop and the state dump use it.
 */
#include "game/ui/YearPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"
#include "game/core/YearManager.h"
#include "game/ui/YearCard.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(YearPanel)

void YearPanel::Awake() {
    engine::GameObject* go = nextButton.Get();
    if (engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr)
        nextClick = button->OnClick().Connect([this] { NextLevel(); });
    else
        engine::Log::Warning("YearPanel \"" + GetTransform().Path() + "\": nextButton has no Button to press",
                             this);
}

void YearPanel::OnEnable() {
    NextButtonEnable(false);
    SetContent();
    nextButtonTimer.Dispose();
    // Real time, so a changed or stopped time scale does not hold the button back.
    nextButtonTimer = engine::Observable::Timer(NextButtonDelay, engine::TimeMode::Real)
                          .TakeUntilDisable(*this)
                          .Subscribe([this] { NextButtonEnable(true); });
    published = engine::StateRegistry::Publish("YearPanel", [this](engine::StateWriter& w) {
        w.Int("year", shownYear);
        // Counted when the callback runs, with reporting off so that an empty slot logs nothing
        // from here.
        int unlocked = 0;
        for (int i = 0; i < static_cast<int>(yearCards.size()); ++i)
            if (const YearCard* card = Card(i, false); card && card->IsUnlocked()) ++unlocked;
        w.Int("unlockedCards", unlocked);
        const engine::GameObject* button = nextButton.Get();
        w.Bool("nextButton", button && button->ActiveSelf());
    });
}

void YearPanel::OnDisable() {
    nextButtonTimer.Dispose();
    published.Reset();
}

YearCard* YearPanel::Card(int era, bool report) {
    // The range is checked before the cast, which would turn a negative era into a huge index.
    YearCard* card = era >= 0 && era < static_cast<int>(yearCards.size())
                         ? yearCards[static_cast<size_t>(era)].Get()
                         : nullptr;
    if (!card && report)
        engine::Log::Error("YearPanel \"" + GetTransform().Path() + "\": yearCards has no card for era " +
                               std::to_string(era) + " (it holds " + std::to_string(yearCards.size()) +
                               "); that card is not shown",
                           this);
    return card;
}

void YearPanel::SetContent() {
    // This pass reports empty slots, so the unlocking loop below asks for its cards quietly.
    for (int i = 0; i < static_cast<int>(yearCards.size()); ++i)
        if (YearCard* card = Card(i, true)) card->Lock();
    YearManager* years = YearManager::Instance();
    shownYear = years ? years->GetYear() : 0;
    if (!years)
        engine::Log::Warning("YearPanel \"" + GetTransform().Path() +
                                 "\": no YearManager in the scene; every card stays locked",
                             this);
    // Era 0 leaves the whole row locked, card 0 included, and nothing pops.
    if (shownYear <= 0) return;
    // With five cards and year 2, cards 0 and 1 unlock, card 2 pops, and 3 and 4 stay locked. With
    // year 7 the second bound stops the loop after card 4, and the pop reports the missing card.
    for (int i = 0; i < shownYear && i < static_cast<int>(yearCards.size()); ++i)
        if (YearCard* card = Card(i, false)) card->Unlock();
    CurrentYearCardAnimation();
}

void YearPanel::CurrentYearCardAnimation() {
    if (YearCard* card = Card(shownYear, true)) card->UnlockAnim();
}

void YearPanel::NextLevel() {
    // Hidden first: a load asked for outside a frame (a script's click) replaces the scene at once,
    // this panel with it.
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes)
        engine::Log::Error("YearPanel \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to load the next level",
                           this);
    GetGameObject().SetActive(false);
    // Nothing may touch a member after this call, as the panel may be gone.
    if (scenes) scenes->LoadNextLevel();
}

void YearPanel::NextButtonEnable(bool enable) {
    if (engine::GameObject* go = nextButton.Get()) go->SetActive(enable);
}

} // namespace game
