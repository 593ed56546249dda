#pragma once
// Plinko: one plinko board: the cup the player slides, the rewards in the order they are earned, the
// reward box that counts arriving objects, the flippers above it and the countdown.
//
// Ready (flippers open, first reward shown) -> waiting for the first drag (PlinkoActivate: time scale
// 1.5, the cup steers) -> running (the first drag: pouring and the countdown of `timer` seconds of game
// time) -> completed (time out, or no plinko object left 1 s of real time after the box took one in:
// time scale 1, PlinkoCompleted). A board completes once: objects still falling afterwards are counted
// and paid, and raise nothing more. Its part of the state dump is "Plinko" (the current area's board).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/flow/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "game/minigames/PlinkoReward.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace engine {
class Collider;
class Routine;
class Transform;
} // namespace engine

namespace game {

class PlinkoCup;
class RewardBox;

class Plinko final : public engine::Component {
public:
    /// Time scale while a board waits for and runs its game.
    static constexpr float PlayTimeScale = 1.5f;
    /// Real seconds from the last object taken in by the box to the completion of an empty board.
    static constexpr float EmptyBoardDelay = 1.0f;
    /// Real seconds from a reward to the flippers opening again.
    static constexpr float FlipperReopenDelay = 1.0f;
    /// Flippers: open angles (local z, degrees) and seconds; colliders go off this long after opening.
    static constexpr float RightFlipperOpenZ = 60.0f;
    static constexpr float LeftFlipperOpenZ = 300.0f;
    static constexpr float FlipperOpenDuration = 0.5f;
    static constexpr float FlipperCloseDuration = 0.2f;
    static constexpr float FlipperColliderDelay = 0.3f;

    /// The rewards in the order they are earned; the last one repeats. Never empty.
    std::vector<PlinkoReward> rewards;
    /// Objects the cup holds before extras.
    int plinkoObjectCount = 0;
    engine::Handle<PlinkoCup> plinkoCup;
    engine::Handle<RewardBox> rewardBox;
    /// Where the reward effect shows.
    engine::Handle<engine::Transform> fxPos;
    engine::Handle<engine::Transform> plinkoLeftFlipper;
    engine::Handle<engine::Transform> plinkoRightFlipper;
    /// On only while the flippers are closed.
    std::vector<engine::Handle<engine::Collider>> flipperColliders;
    /// Objects counted toward the current reward.
    int plinkoObjectCounter = 0;
    /// Index of the current reward in `rewards`.
    int rewardCounter = 0;
    /// Seconds left; counts down in game time once the pouring starts.
    float timer = 40.0f;
    BOOST_DESCRIBE_CLASS(Plinko, (engine::Component),
                         (rewards, plinkoObjectCount, plinkoCup, rewardBox, fxPos, plinkoLeftFlipper,
                          plinkoRightFlipper, flipperColliders, plinkoObjectCounter, rewardCounter, timer),
                         (), ())

    [[nodiscard]] const std::vector<PlinkoReward>& Rewards() const { return rewards; }
    [[nodiscard]] int RewardCounter() const { return rewardCounter; }
    [[nodiscard]] int PlinkoObjectCount() const { return plinkoObjectCount; }
    /// The reward the box works toward now; null when `rewards` is empty.
    [[nodiscard]] const PlinkoReward* CurrentReward() const;

    /// The cup's counts := extraObject + plinkoObjectCount.
    void SetPlinkoObject(int extraObject);
    /// Time scale 1.5 and the cup follows the player's drag.
    void PlinkoActivate();
    /// Pays the current reward when its requirement is met, and moves on to the next.
    void CheckPlinkoRewards();
    /// Completes the board 1 s (real time) after the box took in the last plinko object in play.
    void MiniGameEndingControl();
    void StartTimerObservable();
    void StopTimerObservable();
    /// One frame of the countdown.
    void Timer();
    void OpenFlipper();
    void CloseFlipper();
    void PlinkoFlipperAnimations(bool open);
    /// counter + 1, then the reward and the empty-board checks.
    void IncreasePlinkoObjectCounter();
    void IncreaseTimeScale();
    void ResetTimeScale();

    [[nodiscard]] bool IsActivated() const { return activated; }
    [[nodiscard]] bool IsCompleted() const { return completed; }
    [[nodiscard]] bool IsCountingDown() const { return moveDisposable.IsActive(); }
    [[nodiscard]] bool FlippersClosed() const { return flippersClosed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Complete();
    engine::Routine CompleteLater();
    void SetFlipperColliders(bool enabled);
    /// The board the dump shows: the current area's, else the first activated, else the first.
    [[nodiscard]] bool IsDumpedBoard() const;
    [[nodiscard]] std::string Where() const;

    engine::Subscription moveDisposable;
    engine::Subscription flipperColliderDelay;
    engine::Subscription flipperReopen;
    engine::TweenHandle leftFlipperTween;
    engine::TweenHandle rightFlipperTween;
    engine::RoutineHandle completing;
    engine::StatePublication published;
    bool activated = false;
    bool completed = false;
    bool flippersClosed = false;
};

} // namespace game
