/*
 * Keeps a ball counter in step with the minigames and labels the level. Start subscribes to the
 * run's events: GameStart shows the counter, MinigameEnter hides it and notes the area being
 * played, and MinigameExit uses that note to pick the next area's count. cupBallCount is the
 * panel's own copy, loaded from an area and then raised ball by ball, and ShowCount must follow
 * each change to it.
 */
#include "game/ui/InGamePanel.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"

#include <cstdio>

namespace game {

ENGINE_REGISTER_COMPONENT(InGamePanel)

std::string InGamePanel::LevelLabel(bool tutorial, int levelValue) {
    // Level value 5 reads "Level 4".
    return tutorial ? std::string("Tutorial") : "Level " + std::to_string(levelValue - 1);
}

void InGamePanel::Awake() {
    if (engine::Button* button = restartButton.Get())
        restartClick = button->OnClick().Connect([this] { RestartLevel(); });
}

void InGamePanel::OnEnable() {
    // The label is written at every enable, so it follows the level manager each time the panel
    // comes back.
    engine::Text* label = levelText.Get();
    if (!label) return;
    LevelManager* levels = LevelManager::Instance();
    if (!levels) {
        engine::Log::Warning("InGamePanel \"" + GetTransform().Path() +
                                 "\": no LevelManager in the scene; the level label is left as it is",
                             this);
        return;
    }
    label->SetText(LevelLabel(levels->IsTutorialLevel(), levels->GetLevelValue()));
}

void InGamePanel::Start() {
    EventManager* bus = EventManager::Instance();
    if (bus) bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { OnMinigameEnter(); });
    // Runs even without an event bus, so the counter starts hidden in either case.
    CupActivate(false);
    if (!bus) return;
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] {
        CupActivate(true);
        SetCupCount();
    });
    bus->SubscribeEvent(GameEvent::MinigameExit, *this, [this] { OnMinigameExit(); });
}

void InGamePanel::OnMinigameEnter() {
    CupActivate(false);
    // Which area is played, and whether another follows, is read now: at MinigameExit the minigame
    // manager may or may not have moved on yet, depending on who heard the event first.
    enteredArea = -1;
    if (MinigameManager* minigames = MinigameManager::Instance();
        minigames && minigames->GetCurrentMinigame()) {
        // Both fields are set together; enteredLastArea means nothing while enteredArea is -1.
        enteredArea = minigames->currentMinigameIndex;
        enteredLastArea = minigames->LastMiniGame();
    }
}

void InGamePanel::OnMinigameExit() {
    MinigameManager* minigames = MinigameManager::Instance();
    const int played = enteredArea;
    // The note is good for one exit. Another exit without an enter before it takes the fallback
    // below.
    enteredArea = -1;
    if (!minigames) {
        CupActivate(false);
        return;
    }
    if (played < 0) {
        // No minigame was seen starting: the manager's own view is all there is.
        if (minigames->LastMiniGame()) {
            CupActivate(false);
            return;
        }
        CupActivate(true);
        SetCupCount();
        return;
    }
    // With 3 areas, after area 0 the count comes from minigames[1]; after area 2, next is 3, which
    // is out of range, so area is null and the counter stays hidden. An empty handle in the list
    // hides it too.
    const size_t next = static_cast<size_t>(played) + 1;
    const MiniGameArea* area =
        !enteredLastArea && next < minigames->minigames.size() ? minigames->minigames[next].Get() : nullptr;
    if (!area) {
        CupActivate(false);
        return;
    }
    CupActivate(true);
    // Read straight from the next area: SetCupCount asks for the current minigame, which may still
    // be the one just played.
    cupBallCount = area->GetCurrentBallCount();
    ShowCount();
}

void InGamePanel::CupActivate(bool activate) {
    if (engine::Transform* cup = cupHandle.Get()) cup->GetGameObject().SetActive(activate);
}

void InGamePanel::SetCupCount() {
    MinigameManager* minigames = MinigameManager::Instance();
    const MiniGameArea* area = minigames ? minigames->GetCurrentMinigame() : nullptr;
    cupBallCount = area ? area->GetCurrentBallCount() : 0;
    ShowCount();
}

void InGamePanel::IncreaseCupCountText() {
    // Changes the shown copy only; the area is not told, and the next SetCupCount replaces the
    // number.
    ++cupBallCount;
    ShowCount();
}

void InGamePanel::ShowCount() {
    engine::Text* text = cupCountText.Get();
    if (!text) return;
    // Room for any 32-bit int: "-2147483648" takes 11 characters and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", cupBallCount);
    text->SetText(digits);
}

void InGamePanel::RestartLevel() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->RestartLevel();
    else
        engine::Log::Error("InGamePanel \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to restart the level",
                           this);
}

} // namespace game
