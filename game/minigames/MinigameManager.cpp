/*
 * Runs the minigame areas one after another, driven by three events. MinigameEnter switches on the
 * current area's camera and starts its board. PlinkoCompleted switches the camera off and starts a
 * timed routine that passes the waiting soldiers to the squad. That routine ends by raising
 * MinigameExit, which this manager hears itself in order to step the index and empty the waiting
 * list. Two flags, one for a running minigame and one for a hand-over under way, make repeated
 * events and requests harmless to this order.
 */
#include "game/minigames/MinigameManager.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/runner/Soldier.h"
#include "game/runner/SoldierManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(MinigameManager)

void MinigameManager::OnEnable() {
    // The list is rebuilt from the children at each enable, so areas added by hand through
    // AddMinigame do not outlive a disable and enable. The index is not reset here.
    BuildList();
    published = engine::StateRegistry::Publish("MinigameManager", [this](engine::StateWriter& w) {
        w.Int("currentMinigameIndex", currentMinigameIndex);
        w.Int("extraPlinkoObject", extraPlinkoObject);
        w.Int("waitingSoldiers", static_cast<int64_t>(soldiers.size()));
        w.Int("areas", static_cast<int64_t>(minigames.size()));
    });
    // State is published before this check, so the dump works in a scene without an event bus;
    // only the event-driven flow is lost.
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(
        GameEvent::MinigameEnter, *this, [this] { OnMinigameEnter(); }, EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::PlinkoCompleted, *this, [this] { OnPlinkoCompleted(); },
        EventManager::Lifetime::UntilDisable);
    bus->SubscribeEvent(
        GameEvent::MinigameExit, *this, [this] { OnMinigameExit(); }, EventManager::Lifetime::UntilDisable);
}

void MinigameManager::OnDisable() {
    published.Reset();
    // The routine stops with its owner; a later enable starts the flow of the current area afresh.
    handOver.Reset();
    // Both flags must drop here. If handingOver stayed true after the routine stopped, each later
    // hand-over request would be ignored.
    handingOver = false;
    minigameRunning = false;
}

void MinigameManager::BuildList() {
    minigames.clear();
    engine::Transform& self = GetTransform();
    minigames.reserve(self.ChildCount());
    for (engine::Transform* child : self.Children()) {
        MiniGameArea* area = child->GetGameObject().GetComponent<MiniGameArea>();
        if (!area) {
            engine::Log::Error("MinigameManager \"" + self.Path() + "\": the child \"" +
                                   child->GetGameObject().GetName() +
                                   "\" has no MiniGameArea; every direct child of the manager must be a "
                                   "minigame area (move other objects elsewhere). It is skipped.",
                               this);
            continue;
        }
        // Areas are added in child order, which is therefore the play order.
        AddMinigame(*area);
    }
    if (minigames.empty())
        engine::Log::Error("MinigameManager \"" + self.Path() +
                               "\": no minigame area; put at least one object with a MiniGameArea under it.",
                           this);
}

MiniGameArea* MinigameManager::GetCurrentMinigame() {
    const int count = static_cast<int>(minigames.size());
    if (count == 0) {
        currentMinigameIndex = 0;
        return nullptr;
    }
    // The clamped value is written back, so this getter can change the index: with 3 areas an
    // index of 5 becomes 2.
    currentMinigameIndex = std::clamp(currentMinigameIndex, 0, count - 1);
    return minigames[static_cast<size_t>(currentMinigameIndex)].Get();
}

void MinigameManager::AddToMinigame(Soldier& soldier) {
    const engine::Handle<Soldier> handle(soldier);
    // Listing a soldier twice would make the hand-over add it to the squad twice.
    if (std::find(soldiers.begin(), soldiers.end(), handle) != soldiers.end()) return;
    soldiers.push_back(handle);
}

void MinigameManager::NextMinigame() {
    const int last = std::max(static_cast<int>(minigames.size()) - 1, 0);
    // The index stops at the last area instead of running past it: with 3 areas 1 becomes 2, and 2
    // stays 2. The last area is then played again if another MinigameEnter comes.
    currentMinigameIndex = std::clamp(currentMinigameIndex + 1, 0, last);
    // The waiting list belongs to the area being left; its soldiers have had their hand-over by
    // the time the routine raises MinigameExit.
    soldiers.clear();
}

bool MinigameManager::LastMiniGame() const {
    return minigames.empty() || static_cast<int>(minigames.size()) == currentMinigameIndex + 1;
}

void MinigameManager::SoldiersAddToManager() {
    if (handingOver) return;
    // The routine is owned by this component, so it is not started on an inactive one. handingOver
    // stays false, and a later request can still succeed.
    if (!IsActiveAndEnabled()) {
        engine::Log::Error("MinigameManager \"" + GetTransform().Path() +
                               "\": the hand-over was asked for while the manager is inactive; the waiting "
                               "soldiers stay where they are.",
                           this);
        return;
    }
    handingOver = true;
    handOver = engine::StartRoutine(*this, HandOver());
}

void MinigameManager::AddMinigame(MiniGameArea& minigame) {
    const engine::Handle<MiniGameArea> handle(minigame);
    if (std::find(minigames.begin(), minigames.end(), handle) != minigames.end()) return;
    minigames.push_back(handle);
}

void MinigameManager::ClearMinigames() {
    minigames.clear();
}

void MinigameManager::OnMinigameEnter() {
    MiniGameArea* area = GetCurrentMinigame();
    if (!area) {
        engine::Log::Error("MinigameManager \"" + GetTransform().Path() +
                               "\": MinigameEnter with no minigame area to start; the squad waits for "
                               "nothing. Give the level at least one area.",
                           this);
        return;
    }
    // Raised before the board starts, so that a completion reported during the start itself would
    // still be accepted.
    minigameRunning = true;
    area->MiniGameCamActivate(true);
    area->StartPlinko(extraPlinkoObject);
}

void MinigameManager::OnPlinkoCompleted() {
    // A board that has already reported (or one that never started) would move the run on again.
    if (!minigameRunning) return;
    minigameRunning = false;
    if (MiniGameArea* area = GetCurrentMinigame()) area->MiniGameCamActivate(false);
    SoldiersAddToManager();
}

void MinigameManager::OnMinigameExit() {
    // Extras count for one area only: they were added to the board at MinigameEnter, and the next
    // area starts again from 0.
    extraPlinkoObject = 0;
    NextMinigame();
}

engine::Routine MinigameManager::HandOver() {
    // The whole hand-over takes 0.5 + 0.35 = 0.85 s of real time, whatever the time scale.
    co_await engine::RealSeconds(HandOverDelay);
    // A copy: joining the squad may end in a soldier being put back in its pool.
    joining.assign(soldiers.begin(), soldiers.end());
    if (SoldierManager* squad = SoldierManager::Instance()) {
        for (const engine::Handle<Soldier>& handle : joining) {
            Soldier* soldier = handle.Get();
            // One that went back to its pool meanwhile is not in the area any more.
            if (!soldier || !soldier->GetGameObject().ActiveInHierarchy()) continue;
            squad->AddSoldier(*soldier);
        }
    } else if (!joining.empty()) {
        engine::Log::Error(
            "MinigameManager \"" + GetTransform().Path() +
                "\": no SoldierManager in the scene; the waiting soldiers cannot join a squad.",
            this);
    }
    joining.clear();
    // The waiting list itself is still full during this pause; MinigameExit empties it through
    // NextMinigame.
    co_await engine::RealSeconds(ExitDelay);
    handOver.Reset();
    // Cleared before the event goes out, so a listener of MinigameExit may ask for a new hand-over
    // without having it dropped.
    handingOver = false;
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::MinigameExit);
}

} // namespace game
