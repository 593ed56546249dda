/*
 * Plays one board from ready to completed and pays rewards along the way. Activation speeds up the
 * game and frees the cup; the countdown is started separately through StartTimerObservable. Each
 * object the box takes in goes through IncreasePlinkoObjectCounter, which pays first and then
 * looks whether the board is empty. The countdown and the empty-board routine are two ways to the
 * same end, and both restore the time scale before Complete raises PlinkoCompleted. The time scale
 * is shared by the whole game, so each way out of a running board has to put it back.
 */
#include "game/minigames/Plinko.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/PlinkoCup.h"
#include "game/minigames/PlinkoObject.h"
#include "game/minigames/RewardBox.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(Plinko)

std::string Plinko::Where() const {
    return "Plinko \"" + GetTransform().Path() + "\": ";
}

const PlinkoReward* Plinko::CurrentReward() const {
    if (rewards.empty()) return nullptr;
    const int last = static_cast<int>(rewards.size()) - 1;
    // The clamp keeps the lookup valid even if the serialized index lies outside the list.
    return &rewards[static_cast<size_t>(std::clamp(rewardCounter, 0, last))];
}

void Plinko::OnEnable() {
    published = engine::StateRegistry::Publish("Plinko", [this](engine::StateWriter& w) {
        // Each enabled board publishes under the same name, so all but the chosen one write
        // nothing.
        if (!IsDumpedBoard()) return;
        const PlinkoCup* cup = plinkoCup.Get();
        w.Float("timer", timer);
        w.Int("inPlay", PlinkoObject::ActiveCount(GetWorld()));
        w.Int("poured", cup ? cup->Poured() : 0);
        w.Int("rewardCounter", rewardCounter);
        w.Int("plinkoObjectCounter", plinkoObjectCounter);
    });
}

void Plinko::OnDisable() {
    published.Reset();
    // A board left in the middle of its game must not leave the whole game running fast.
    if (activated && !completed) ResetTimeScale();
}

void Plinko::Start() {
    ResetTimeScale();
    const PlinkoReward* reward = CurrentReward();
    if (!reward)
        engine::Log::Error(Where() +
                               "rewards is empty, so the board pays nothing and shows no reward; give it "
                               "at least one",
                           this);
    if (!rewardBox)
        engine::Log::Error(Where() + "rewardBox is not set, so nothing counts the objects that fall in",
                           this);
    if (!plinkoCup) engine::Log::Error(Where() + "plinkoCup is not set, so the board never pours", this);
    // Only the first display is set up here; after that CheckPlinkoRewards updates the required
    // amount.
    if (RewardBox* box = rewardBox.Get(); box && reward) {
        box->SetCounterTexts(reward->requiredAmount);
        box->SetInfoContainer(reward->GetDescription());
        box->SetVasesContents();
    }
    OpenFlipper();
}

bool Plinko::IsDumpedBoard() const {
    if (MinigameManager* manager = MinigameManager::Instance())
        if (MiniGameArea* area = manager->GetCurrentMinigame())
            if (const Plinko* board = area->plinko.Get()) return board == this;
    std::vector<Plinko*> boards;
    GetWorld().FindObjectsOfType(boards);
    for (const Plinko* board : boards)
        if (board->activated) return board == this;
    return !boards.empty() && boards.front() == this;
}

void Plinko::SetPlinkoObject(int extraObject) {
    // Sets the cup's count rather than adding to it: a base of 20 with 5 extras gives 25, however
    // often it is called.
    if (PlinkoCup* cup = plinkoCup.Get()) cup->SetObjectCount(extraObject + plinkoObjectCount);
}

void Plinko::PlinkoActivate() {
    activated = true;
    IncreaseTimeScale();
    if (PlinkoCup* cup = plinkoCup.Get()) cup->StartMove();
}

void Plinko::IncreaseTimeScale() {
    engine::Time::SetTimeScale(PlayTimeScale);
}

void Plinko::ResetTimeScale() {
    engine::Time::SetTimeScale(1.0f);
}

void Plinko::IncreasePlinkoObjectCounter() {
    ++plinkoObjectCounter;
    // Payment comes before the ending check, so the object that empties the board can still earn
    // its reward before completion.
    CheckPlinkoRewards();
    MiniGameEndingControl();
}

void Plinko::CheckPlinkoRewards() {
    const PlinkoReward* current = CurrentReward();
    if (!current || plinkoObjectCounter < current->requiredAmount) return;
    // A copy, so the values used below hold even if paying the reward changes the list.
    const PlinkoReward reward = *current;
    CloseFlipper();
    // A requirement below 0 is met by every arrival; it must not add to the count.
    plinkoObjectCounter -= std::max(reward.requiredAmount, 0);
    reward.GetTheReward();
    // With 3 rewards the index goes 0, 1, 2 and then stays 2, so the last reward can be earned
    // again and again.
    rewardCounter = std::clamp(rewardCounter + 1, 0, static_cast<int>(rewards.size()) - 1);
    if (RewardBox* box = rewardBox.Get()) {
        box->SetCounterTexts(rewards[static_cast<size_t>(rewardCounter)].requiredAmount);
        box->StartVasesAnimations();
    }
    const engine::Transform* fx = fxPos.Get();
    PoolManager::SpawnEffect(PoolName::PlinkoRewardFx, fx ? fx->Position() : GetTransform().Position());
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::PlinkoReward);
    // A reward met while the flippers are still shut keeps them shut a full delay from now.
    flipperReopen.Dispose();
    flipperReopen = engine::Observable::Timer(FlipperReopenDelay, engine::TimeMode::Real)
                        .TakeUntilDisable(*this)
                        .Subscribe([this] { OpenFlipper(); });
}

void Plinko::MiniGameEndingControl() {
    if (PlinkoObject::ActiveCount(GetWorld()) > 0) return;
    // The countdown ends here, leaving the routine below to finish the game after its delay.
    StopTimerObservable();
    // A further arrival during the delay neither restarts it nor starts a second routine.
    if (completed || engine::IsRoutineRunning(*this, completing)) return;
    completing = engine::StartRoutine(*this, CompleteLater());
}

engine::Routine Plinko::CompleteLater() {
    co_await engine::RealSeconds(EmptyBoardDelay);
    completing.Reset();
    // Normal speed returns before the event, so listeners to PlinkoCompleted already run at time
    // scale 1.
    ResetTimeScale();
    Complete();
}

void Plinko::StartTimerObservable() {
    // Dropping the earlier subscription keeps a second call from running Timer twice a frame,
    // which would halve the time left.
    moveDisposable.Dispose();
    moveDisposable = engine::Observable::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { Timer(); });
}

void Plinko::StopTimerObservable() {
    moveDisposable.Dispose();
}

void Plinko::Timer() {
    // Game time runs at 1.5 during play, so the default 40 s last about 26.7 s of real time.
    timer -= engine::Time::DeltaTime();
    if (timer > 0.0f) return;
    // Without this the per-frame subscription would go on calling Timer with the time already
    // below 0.
    StopTimerObservable();
    ResetTimeScale();
    Complete();
}

void Plinko::Complete() {
    // The countdown and the empty board may both end the game; the minigame moves on once.
    if (completed) return;
    // Set before the event is raised, so a listener that leads back here finds the board already
    // completed.
    completed = true;
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::PlinkoCompleted);
}

void Plinko::PlinkoFlipperAnimations(bool open) {
    if (open)
        OpenFlipper();
    else
        CloseFlipper();
}

void Plinko::OpenFlipper() {
    flippersClosed = false;
    if (engine::Transform* right = plinkoRightFlipper.Get()) {
        // The running tween is killed first, or closing and opening tweens would both drive the
        // same rotation.
        rightFlipperTween.Kill();
        rightFlipperTween =
            engine::Tween::LocalRotate(*right, glm::vec3(0.0f, 0.0f, RightFlipperOpenZ), FlipperOpenDuration);
    }
    if (engine::Transform* left = plinkoLeftFlipper.Get()) {
        leftFlipperTween.Kill();
        // 300 degrees is the same pose as -60, so the left flipper opens as the mirror image of
        // the right one at 60.
        leftFlipperTween =
            engine::Tween::LocalRotate(*left, glm::vec3(0.0f, 0.0f, LeftFlipperOpenZ), FlipperOpenDuration);
    }
    flipperColliderDelay.Dispose();
    // The colliders stay on for the first 0.3 s of real time after opening begins, then go off.
    flipperColliderDelay = engine::Observable::Timer(FlipperColliderDelay, engine::TimeMode::Real)
                               .TakeUntilDisable(*this)
                               .Subscribe([this] { SetFlipperColliders(false); });
}

void Plinko::CloseFlipper() {
    flippersClosed = true;
    // Closing within the opening's delay: the colliders must stay on.
    flipperColliderDelay.Dispose();
    if (engine::Transform* right = plinkoRightFlipper.Get()) {
        rightFlipperTween.Kill();
        rightFlipperTween = engine::Tween::LocalRotate(*right, glm::vec3(0.0f), FlipperCloseDuration);
    }
    if (engine::Transform* left = plinkoLeftFlipper.Get()) {
        leftFlipperTween.Kill();
        leftFlipperTween = engine::Tween::LocalRotate(*left, glm::vec3(0.0f), FlipperCloseDuration);
    }
    // The colliders come on at once, without waiting for the 0.2 s closing turn to finish.
    SetFlipperColliders(true);
}

void Plinko::SetFlipperColliders(bool enabled) {
    for (const auto& handle : flipperColliders)
        if (engine::Collider* collider = handle.Get()) collider->SetEnabled(enabled);
}

} // namespace game
