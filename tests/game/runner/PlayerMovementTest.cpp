// The squad's movement: the per-frame step (clamp, damping, tilt) and when it runs at all.
#include "engine/anim/Animator.h"
#include "game/core/Core.h"
#include "game/runner/Runner.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using game::GameEvent;
using game::PlayerMovement;

namespace {

// Stands in for the push-back of the player contacts.
struct PushedPlayer : game::Player {
    // Sets the inherited flag directly, so a test can hold the pushed-back state for as long as it
    // needs without a collision or a tween.
    void SetObstacleHit(bool value) { isObstacleHit = value; }
};

// Local Euler z as a signed angle, degrees.
float Lean(const Transform& model) {
    // Angles above 180 are wrapped to negative ones, so 340 reads as -20; 180 itself stays
    // positive.
    const float z = model.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// The three transforms split the motion: the Player object carries the forward run along z, Root
// below it the sideways offset in x, and Model below that the lean about z. Tests read each from
// its own transform.
struct MovementTest : ::testing::Test {
    test::TestWorld tw;
    PushedPlayer* player = nullptr;
    PlayerMovement* move = nullptr;
    Transform* root = nullptr;
    Transform* model = nullptr;

    void SetUp() override {
        gametest::AddCoreAssets(tw);
        ASSERT_TRUE(gametest::LoadGame(tw, ""));
        GameObject& go = tw.Create("Player");
        player = &go.AddComponent<PushedPlayer>();
        root = &tw.Create("Root", &go.GetTransform()).GetTransform();
        model = &tw.Create("Model", root).GetTransform();
        move = &go.AddComponent<PlayerMovement>();
        // Both references must be set before the first step, because Start runs in it.
        move->root = *root;
        move->model = *model;
        tw.Step(); // first frame: Start builds the per-frame stream
    }
    void Raise(GameEvent e) { game::EventManager::Instance()->RaiseEvent(e); }
    [[nodiscard]] float Z() const { return move->GetTransform().Position().z; }
};

struct SteerCase {
    float startX;
    float dragX;
    float dragY;
    float frameTime;
    float expectedX;
    float expectedOwed;
};
class Steering : public MovementTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, CoversTheDampedFractionOfTheOwedMoveWithinTheClamp) {
    const SteerCase c = GetParam();
    // y and z are given values other than zero so the last two checks can show that steering
    // changes x alone.
    root->SetLocalPosition({c.startX, 0.5f, 2.0f});
    move->Steer({c.dragX, c.dragY}, c.frameTime);
    EXPECT_NEAR(root->LocalPosition().x, c.expectedX, 1e-4f);
    EXPECT_NEAR(move->RemainingTranslation().x, c.expectedOwed, 1e-4f);
    EXPECT_FLOAT_EQ(root->LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(root->LocalPosition().z, 2.0f);
}

// Defaults: Sensitivity 2, ClampedXValue 5, damping 2.5 x 2.5 = 6.25/s, so t = 6.25 / 60 at 60 fps.
constexpr float t60 = 6.25f / 60.0f;
// Second case: a drag of 60 x sensitivity 2 x 1/60 s owes 2 units; t = 0.104, so 0.208 is covered
// and 1.792 stays owed. In the clamped case 4.5 + 2 passes the bound of 5, so 0.5 is owed. With a
// 0.5 s frame, 6.25 x 0.5 = 3.125 is cut to t = 1, and the 6 units asked for are cut to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Steering,
    ::testing::Values(SteerCase{0, 0, 0, 1 / 60.0f, 0, 0},                    // no drag
                      SteerCase{0, 60, 0, 1 / 60.0f, 2 * t60, 2 * (1 - t60)}, // the fraction t
                      SteerCase{-1, -30, 0, 1 / 60.0f, -1 - t60, -(1 - t60)}, // to the left
                      SteerCase{4.5f, 60, 0, 1 / 60.0f, 4.5f + 0.5f * t60, 0.5f * (1 - t60)}, // clamped drag
                      SteerCase{0, 6, 0, 0.5f, 5, 0},         // t clamped to 1: whole
                      SteerCase{1, 0, 40, 1 / 60.0f, 1, 0})); // vertical only

TEST_F(MovementTest, OwedMovementIsWorkedOffWithoutAFingerAndNeverPassesTheBound) {
    root->SetLocalPosition({4.9f, 0, 0});
    // The huge drag is cut to the 0.1 left before the bound. Each step without a drag then covers
    // the fraction t of what remains, so the offset closes in on 5 from below and the debt shrinks
    // by the factor 1 - t60.
    move->Steer({3000, 0}, 1 / 60.0f);
    float previous = move->RemainingTranslation().x;
    for (int i = 0; i < 30; ++i) {
        move->Steer({0, 0}, 1 / 60.0f);
        EXPECT_LE(root->LocalPosition().x, 5.0f);
        EXPECT_NEAR(move->RemainingTranslation().x, previous * (1 - t60), 1e-5f);
        previous = move->RemainingTranslation().x;
    }
}

TEST_F(MovementTest, TheModelLeansAgainstTheDragUpToTheClampAndRightsItself) {
    // 120 frames are two seconds, enough for the smoothed lean to settle within 0.05 degrees. A
    // drag of 20 settles at -20, and one of -500 stops at the limit of 30.
    for (int i = 0; i < 120; ++i)
        move->Steer({20, 0}, 1 / 60.0f);
    EXPECT_NEAR(Lean(*model), -20.0f, 0.05f);
    for (int i = 0; i < 120; ++i)
        move->Steer({-500, 0}, 1 / 60.0f);
    EXPECT_NEAR(Lean(*model), 30.0f, 0.05f);
    for (int i = 0; i < 120; ++i)
        move->Steer({0, 0}, 1 / 60.0f);
    EXPECT_NEAR(Lean(*model), 0.0f, 0.05f);
}

TEST_F(MovementTest, TheLeanTakesTheShorterArc) {
    model->SetLocalEulerAngles({0, 0, 350});
    move->Steer({0, 0}, 1 / 60.0f); // target 0: up through 360, not down through 180
    const float z = model->LocalEulerAngles().z;
    // The way up is 10 degrees and the way down 350. Taking the raw difference of the angles would
    // swing the model almost a full turn.
    EXPECT_GT(z, 350.0f);
    EXPECT_LT(z, 360.0f);
}

TEST_F(MovementTest, AnEditedTuningRecordTakesEffectOnTheNextFrame) {
    game::GameConfig& config = *game::GameConfig::Instance();
    // A frame with the old values comes first, so the test would fail if the tuning were read once
    // and kept.
    move->Steer({30, 0}, 1 / 60.0f);
    config.ClampedXValue = 0.5f;
    config.TiltMultiplier = 0.0f;
    config.HorizontalMovementDampening = 100.0f; // t clamped to 1: the owed move lands whole
    for (int i = 0; i < 60; ++i)
        move->Steer({3000, 0}, 1 / 60.0f);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.5f);
    EXPECT_NEAR(Lean(*model), 0.0f, 0.05f); // a full drag, and no lean
}

TEST(SmoothDamp, StopsAtTheGoalAndStaysFiniteWithAZeroFrameTime) {
    float v = 0.0f;
    // With no distance and no time, a velocity worked out as distance over time would be 0 / 0, a
    // NaN that would spread to the later steps through v.
    EXPECT_FLOAT_EQ(PlayerMovement::SmoothDamp(5, 5, v, 0.25f, 0.0f), 5.0f);
    EXPECT_FALSE(std::isnan(v));
    v = 0.0f;
    const float once = PlayerMovement::SmoothDamp(0, 10, v, 0.25f, 1 / 60.0f);
    EXPECT_GT(once, 0.0f);
    EXPECT_LT(once, 10.0f);
    EXPECT_GT(v, 0.0f);
    // A step that would overshoot lands on the goal with no velocity left.
    v = 1000.0f;
    // At a velocity of 1000 a 0.1 s step would fly far past 10. Clearing v along with the landing
    // keeps the next step from drifting off the goal.
    EXPECT_FLOAT_EQ(PlayerMovement::SmoothDamp(9.9f, 10, v, 0.25f, 0.1f), 10.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(MovementTest, RunsForwardOnlyFromGameStartAndNotWhilePushedBack) {
    tw.Step(10);
    EXPECT_FLOAT_EQ(Z(), 0.0f);
    EXPECT_FLOAT_EQ(move->currentSpeed, 10.0f);

    Raise(GameEvent::GameStart);
    tw.Step(60);
    // 60 frames at 10 units a second make 10 units.
    EXPECT_NEAR(Z(), 10.0f, 1e-3f);

    test::TouchDriver touch(tw);
    player->SetObstacleHit(true);
    // The push-back has to block all three parts of the motion: the forward run, the sideways
    // steering and the lean. The same drag is repeated once the flag is cleared to show that it
    // does work then.
    const float held = Z();
    touch.Drag({200, 500}, {400, 500}, 10);
    EXPECT_FLOAT_EQ(Z(), held);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Lean(*model), 0.0f);

    player->SetObstacleHit(false);
    touch.Drag({200, 500}, {400, 500}, 10);
    EXPECT_GT(Z(), held);
    EXPECT_GT(root->LocalPosition().x, 0.0f);
    EXPECT_LT(Lean(*model), 0.0f);
}

TEST_F(MovementTest, StandsStillForGoodAfterGameEnd) {
    Raise(GameEvent::GameStart);
    tw.Step(5);
    Raise(GameEvent::GameEnd);
    // Read straight after the event, so even a single further frame of movement would show.
    const float z = Z();
    move->StartMove();
    Raise(GameEvent::GameStart);
    tw.Step(30);
    EXPECT_FLOAT_EQ(Z(), z);
}

TEST_F(MovementTest, TheFinishSpeedsUpUntilASpeedZoneResetsIt) {
    Raise(GameEvent::ReachedFinish);
    EXPECT_FLOAT_EQ(move->currentSpeed, 11.2f);
    move->UpdateSpeed(-4.0f);
    EXPECT_FLOAT_EQ(move->currentSpeed, 7.2f);
    move->ResetSpeed();
    // A reset goes back to the base speed of 10, not to the 11.2 set at the finish, so the finish
    // boost is lost. UpdateSpeed only adds its signed amount: 11.2 - 4 = 7.2.
    EXPECT_FLOAT_EQ(move->currentSpeed, 10.0f);
}

TEST_F(MovementTest, TheMinigameHoldsTheSquadAndBringsItToTheCentreAhead) {
    Raise(GameEvent::GameStart);
    tw.Step(30);
    root->SetLocalPosition({3, 0, 0});
    const float z = Z();
    Raise(GameEvent::MinigameEnter);
    // Time enough for both moves to end: the Player goes 8 units ahead of where it stood at the
    // event, and Root returns from x = 3 to 0, while normal movement is switched off.
    tw.Advance(1.2f);
    EXPECT_FALSE(move->MoveEnabled());
    EXPECT_NEAR(Z(), z + 8.0f, 1e-3f);
    EXPECT_NEAR(root->LocalPosition().x, 0.0f, 1e-4f);

    Raise(GameEvent::MinigameExit);
    tw.Step(6);
    EXPECT_GT(Z(), z + 8.0f);
}

TEST(CharacterAnimation, GameStartSetsTheRunTrigger) {
    test::TestWorld tw;
    tw.AddContentFile("animations/Runner.json", R"({"parameters": [{"name": "Run", "type": "Trigger"}],
        "clips": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 1}],
        "layers": [{"name": "Body", "defaultState": "Idle", "states": [
          {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Run", "conditions": [{"parameter": "Run"}]}]},
          {"name": "Run", "clip": "Run"}]}]})");
    ASSERT_TRUE(gametest::LoadGame(tw, R"({"name": "Soldier", "components": [
        {"type": "Animator", "controller": "Runner"},
        {"type": "CharacterAnimationHandler", "animator": "Soldier"}]})"));
    tw.Step();
    auto* animator = tw.GetWorld().FindFirstObjectOfType<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentState(), "Idle");
    game::EventManager::Instance()->RaiseEvent(GameEvent::GameStart);
    // Checked before any further step, while the trigger is still set; the steps after it let the
    // animator follow the transition from Idle to Run.
    EXPECT_TRUE(animator->GetBool("Run"));
    tw.Step(30);
    EXPECT_EQ(animator->GetCurrentState(), "Run");
}

} // namespace
