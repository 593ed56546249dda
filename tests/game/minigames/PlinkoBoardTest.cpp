// The board's game as the minigame flow sees it: activation speeds the game up, the countdown runs in
// game time from the first drag, and the board completes once, when its time runs out or 1 s of real
// time after the box took in the last object in play. The flippers open at rest, close over a met
// reward and reopen 1 s later. Its part of the dump follows the current area's board.
#include "engine/physics/Collider.h"
#include "tests/game/minigames/PlinkoFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

using namespace engine;
using plinkotest::Board;
using plinkotest::PlinkoDump;
using plinkotest::Settings;

namespace {

constexpr double RealFrame = test::TestWorld::DefaultDelta;

float LocalZ(const Transform& t) {
    return glm::degrees(glm::eulerAngles(t.LocalRotation())).z;
}

TEST(PlinkoBoard, TheCountdownRunsInGameTimeSoFortySecondsLastAbout26Point7RealOnes) {
    Board f(Settings{.boardObjects = 0});
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the board starts at normal speed";
    f.Activate();
    f.Drag();
    const double start = Time::UnscaledTime();
    f.tw.Advance(26.4f);
    EXPECT_EQ(f.Count("PlinkoCompleted"), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), game::Plinko::PlayTimeScale);
    f.tw.Advance(0.6f);
    ASSERT_EQ(f.Count("PlinkoCompleted"), 1);
    EXPECT_NEAR(f.FirstTime("PlinkoCompleted") - start, 40.0 / 1.5, 3 * RealFrame);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(f.plinko->IsCountingDown());
    f.tw.Advance(2.0f);
    EXPECT_EQ(f.Count("PlinkoCompleted"), 1);
}

TEST(PlinkoBoard, AnEmptyBoardCompletesOneRealSecondAfterTheLastObjectFellIn) {
    Board f(Settings{.boardObjects = 2});
    f.Activate();
    f.Drag();
    double lastIn = -1.0;
    for (int frame = 0; frame < 600 && f.box->Counter() < 2; ++frame) {
        f.tw.Step();
        lastIn = Time::UnscaledTime();
    }
    ASSERT_EQ(f.box->Counter(), 2);
    EXPECT_EQ(f.InPlay(), 0);
    EXPECT_FALSE(f.plinko->IsCountingDown()) << "the countdown stops with the last object";
    EXPECT_FLOAT_EQ(Time::TimeScale(), game::Plinko::PlayTimeScale) << "until the board completes";
    f.tw.Advance(1.2f);
    ASSERT_EQ(f.Count("PlinkoCompleted"), 1);
    EXPECT_NEAR(f.FirstTime("PlinkoCompleted") - lastIn, 1.0, 2 * RealFrame);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(PlinkoBoard, ObjectsStillFallingWhenTimeRunsOutCountButCompleteNothingMore) {
    // The countdown ends before the first object leaves the cup.
    Board f(Settings{.boardObjects = 3, .timer = 0.3f});
    f.Activate();
    f.Drag();
    f.tw.Advance(0.5f);
    ASSERT_EQ(f.Count("PlinkoCompleted"), 1);
    f.tw.Advance(4.0f);
    EXPECT_EQ(f.box->Counter(), 3);
    EXPECT_EQ(f.plinko->plinkoObjectCounter, 3);
    EXPECT_EQ(f.Count("PlinkoCompleted"), 1) << "the minigame would otherwise move on twice";
}

TEST(PlinkoBoard, ABoardLeftMidGameDoesNotLeaveTheGameFast) {
    Board f;
    f.Activate();
    ASSERT_FLOAT_EQ(Time::TimeScale(), game::Plinko::PlayTimeScale);
    f.plinko->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(PlinkoBoard, TheFlippersStandOpenWithTheirCollidersOff) {
    Board f;
    f.tw.Advance(0.6f);
    EXPECT_NEAR(LocalZ(*f.plinko->plinkoRightFlipper), 60.0f, 0.5f);
    EXPECT_NEAR(LocalZ(*f.plinko->plinkoLeftFlipper), -60.0f, 0.5f); // 300 degrees
    for (const auto& c : f.plinko->flipperColliders)
        EXPECT_FALSE(c->IsEnabled());
    EXPECT_FALSE(f.plinko->FlippersClosed());
}

TEST(PlinkoBoard, AMetRewardShutsTheFlippersForOneRealSecond) {
    Board f(Settings{.rewards = R"([{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 2}])"});
    f.Activate(); // time scale 1.5: the reopening still waits a real second
    f.tw.Advance(0.6f);
    f.Arrive(2);
    ASSERT_TRUE(f.plinko->FlippersClosed());
    for (const auto& c : f.plinko->flipperColliders)
        EXPECT_TRUE(c->IsEnabled()) << "closed flippers block the box at once";
    f.tw.Advance(0.3f);
    EXPECT_NEAR(LocalZ(*f.plinko->plinkoRightFlipper), 0.0f, 0.5f);
    f.tw.Advance(0.6f);
    EXPECT_TRUE(f.plinko->FlippersClosed());
    f.tw.Advance(0.2f);
    EXPECT_FALSE(f.plinko->FlippersClosed());
    EXPECT_TRUE(f.plinko->flipperColliders[0]->IsEnabled()) << "the colliders go 0.3 s after opening";
    f.tw.Advance(0.4f);
    EXPECT_FALSE(f.plinko->flipperColliders[0]->IsEnabled());
}

TEST(PlinkoBoard, ClosingRightAfterOpeningKeepsTheCollidersOn) {
    Board f;
    f.tw.Advance(0.6f);
    f.plinko->OpenFlipper();
    f.tw.Advance(0.1f);
    f.plinko->CloseFlipper();
    f.tw.Advance(0.5f);
    for (const auto& c : f.plinko->flipperColliders)
        EXPECT_TRUE(c->IsEnabled());
}

TEST(PlinkoBoard, TheDumpShowsTheBoardsProgress) {
    Board f(Settings{.boardObjects = 4,
                     .rewards = R"([{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 3},
                                   {"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 10}])"});
    f.Activate();
    f.Drag();
    f.tw.Advance(1.0f); // 1.5 s of game time: three objects poured
    f.Arrive(1);
    const PlinkoDump dump = PlinkoDump::Take();
    ASSERT_EQ(dump.values.count("timer"), 1u);
    EXPECT_NEAR(dump.values.at("timer"), f.plinko->timer, 1e-4);
    EXPECT_LT(dump.values.at("timer"), 40.0);
    EXPECT_EQ(dump.values.at("poured"), f.cup->Poured());
    EXPECT_EQ(dump.values.at("inPlay"), f.InPlay());
    EXPECT_GT(dump.values.at("inPlay"), 0);
    EXPECT_EQ(dump.values.at("rewardCounter"), f.plinko->rewardCounter);
    EXPECT_EQ(dump.values.at("plinkoObjectCounter"), f.plinko->plinkoObjectCounter);
    EXPECT_EQ(f.plinko->rewardCounter, 1) << "the first reward is met";
}

TEST(PlinkoBoard, TheDumpFollowsTheCurrentAreasBoardNotAnIdleOne) {
    // Another board, earlier in the scene and activated too: the dump must still show the area's.
    Board f(Settings{
        .area = true,
        .before =
            R"(, {"template": "templates/t/Board", "name": "Idle", "transform": {"position": [50, 0, 0]},
                                  "overrides": {"components/Plinko/timer": 7}})"});
    ASSERT_NE(f.manager, nullptr);
    f.tw.GetScene().FindRoot("Idle")->GetComponent<game::Plinko>()->PlinkoActivate();
    f.bus->RaiseEvent(game::GameEvent::MinigameEnter);
    f.Drag();
    f.tw.Advance(0.2f);
    const PlinkoDump dump = PlinkoDump::Take();
    game::Plinko* current = f.manager->GetCurrentMinigame()->plinko.Get();
    ASSERT_NE(current, nullptr);
    EXPECT_NEAR(dump.values.at("timer"), current->timer, 1e-4);
    EXPECT_LT(dump.values.at("timer"), 40.0);
}

} // namespace
