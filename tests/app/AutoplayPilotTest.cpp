// Where the bot steers: which gate of a group it takes, and what it lines up with between gates.
#include "app/AutoplayPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/finish/FinishObject.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoCup.h"
#include "game/track/Gate.h"
#include "game/track/SpeedObstacle.h"
#include "tests/app/ParamName.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using game::GateType;
using game::ShootType;

namespace {

// One comparison: with the given shot type and progress, better has to score higher than worse. A
// face is type, value and block health; rows without the third number are unblocked gates.
struct Choice {
    const char* why;
    app::GateFace better;
    app::GateFace worse;
    ShootType shoot;
    float progress;
};

// GoogleTest finds this by argument type and prints the sentence for a failing case instead of raw
// bytes.
void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.why;
}

class AutoplayGateWorth : public ::testing::TestWithParam<Choice> {};

TEST_P(AutoplayGateWorth, PrefersTheGateAPlayerWouldTake) {
    const Choice& c = GetParam();
    EXPECT_GT(app::AutoplayPilot::GateWorth(c.better, c.shoot, c.progress),
              app::AutoplayPilot::GateWorth(c.worse, c.shoot, c.progress));
}

// The rows fix an order, not scores. A gain beats a blocked gate, and a blocked gate beats a loss.
// The shot type outweighs the number on the gate: triple at -3 beats double at 5. Damage 10
// against rate 12 appears twice with the winner swapped, at progress 0.1 and 0.95, so the
// weighting has to shift with progress.
INSTANTIATE_TEST_SUITE_P(
    Gates, AutoplayGateWorth,
    ::testing::Values(
        Choice{"a small gain over a big loss",
               {GateType::FireRange, 2},
               {GateType::Damage, -10},
               ShootType::Single,
               0},
        Choice{"anything over a blocked gate",
               {GateType::Money, 1},
               {GateType::FireRate, 50, 3},
               ShootType::Single,
               0},
        Choice{"a blocked gate over a loss",
               {GateType::Damage, 10, 1},
               {GateType::FireRate, -1},
               ShootType::Single,
               0},
        Choice{"triple over double shot",
               {GateType::TripleShoot, -3},
               {GateType::DoubleShoot, 5},
               ShootType::Single,
               0},
        Choice{"double shot over a big stat",
               {GateType::DoubleShoot, 0},
               {GateType::FireRate, 20},
               ShootType::Single,
               0},
        Choice{"no step back from triple shot",
               {GateType::FireRange, 1},
               {GateType::DoubleShoot, 9},
               ShootType::Triple,
               0},
        Choice{"damage early", {GateType::Damage, 10}, {GateType::FireRate, 12}, ShootType::Single, 0.1f},
        Choice{"rate late", {GateType::FireRate, 12}, {GateType::Damage, 10}, ShootType::Single, 0.95f},
        Choice{"an era level below one is none",
               {GateType::Money, 1},
               {GateType::Year, 0.9f},
               ShootType::Single,
               0}),
    [](const ::testing::TestParamInfo<Choice>& info) {
        // Test names must be unique and free of spaces, so the sentence is converted, with the
        // index passed along.
        return apptest::ParamName(info.param.why, info.index);
    });

// Pieces of the game's own track, placed along z.
class AutoplayPilotTrack : public ::testing::Test {
protected:
    AutoplayPilotTrack() {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        // The layer names come with the physics settings, which the templates need.
        (void)tw.GetWorld().Service<engine::PhysicsWorld>();
        tw.Instantiate(R"({"name": "YearManager", "components": [{"type": "YearManager"}]})");
    }

    engine::GameObject& Place(const char* name, float x, float z) {
        engine::GameObject* go = tw.InstantiateTemplate(name);
        EXPECT_NE(go, nullptr) << name;
        go->GetTransform().SetLocalPosition({x, 0.0f, z});
        return *go;
    }
    // A two-gate group at z: left at x -2.5, right at 2.5.
    void Gates(float z, app::GateFace left, app::GateFace right) {
        engine::GameObject& group = Place("templates/track/GateGroup2", 0.0f, z);
        for (auto [side, face] : {std::pair{"Left", left}, std::pair{"Right", right}}) {
            game::Gate* gate = group.GetTransform().Find(side)->GetGameObject().GetComponent<game::Gate>();
            // Written before Target steps the world, so the gates start with these values; call
            // Gates before the Target that should see them.
            gate->gateType = face.type;
            gate->currentValue = face.value;
            gate->blockHealth = face.blockHealth;
        }
    }
    // Each call steps the world and gathers again, so objects placed or changed between two calls
    // count. The squad's z comes first and its x second; the shot type is Single throughout.
    float Target(float squadZ, float squadX = 0.0f) {
        tw.Step(); // the gates start: their blocks count from here
        pilot.Gather(tw.GetWorld());
        return pilot.TargetX(squadZ, squadX, ShootType::Single);
    }

    engine::test::TestWorld tw;
    app::AutoplayPilot pilot;
};

TEST_F(AutoplayPilotTrack, TakesTheBetterGateOfTheNearestGroupAhead) {
    Gates(10, {GateType::Damage, -5}, {GateType::FireRate, 3});
    Gates(24, {GateType::TripleShoot, 0}, {GateType::Money, 1});
    EXPECT_FLOAT_EQ(Target(0), 2.5f);
    // Squad at 12, first group at 10: only the group at 24 is ahead, and its triple shot is on the
    // left.
    EXPECT_FLOAT_EQ(Target(12), -2.5f) << "once the first group is behind, the next one counts";
}

TEST_F(AutoplayPilotTrack, ABlockedGateCountsOnlyOnceItsBlockIsShotAway) {
    Gates(10, {GateType::FireRate, 20, 4}, {GateType::FireRange, 1});
    // The 20 on the left is behind a block of 4, so the plain range gain of 1 on the right wins.
    EXPECT_FLOAT_EQ(Target(0), 2.5f);
}

TEST_F(AutoplayPilotTrack, LinesUpWithABarOrAFinishBlockBeforeAFarGate) {
    Place("templates/track/bars/Bar", -2.5f, 8);
    Gates(40, {GateType::FireRate, 1}, {GateType::FireRate, 5});
    EXPECT_FLOAT_EQ(Target(0), -2.5f) << "the bar comes first";
    // The bar at 8 is now behind and the gates at 40 are 10 ahead; rate 5 is on the right.
    EXPECT_FLOAT_EQ(Target(30), 2.5f) << "the gate group, once it is near";
    EXPECT_FLOAT_EQ(Target(41), 0.0f) << "nothing ahead: the middle of the track";

    engine::GameObject& wall = Place("templates/finish/FinishWall", 0.0f, 60);
    tw.Step();
    std::vector<game::FinishObject*> standing;
    wall.GetComponentsInChildren(standing);
    ASSERT_FALSE(standing.empty());
    const float x = Target(45, 1.9f);
    // Any standing block will do, so the test does not depend on how the wall is laid out.
    bool onABlock = false;
    for (const game::FinishObject* block : standing)
        onABlock = onABlock || std::abs(block->GetTransform().Position().x - x) < 0.01f;
    EXPECT_TRUE(onABlock) << "lined up with a block of the wall, x " << x;
}

// A trap the squad's body would touch moves the target beside it; once passed it no longer counts.
// Both sides of the trap are tried: the nearest free one wins.
TEST_F(AutoplayPilotTrack, StepsAsideOfATrapAheadAndBackOnceItIsPassed) {
    Place("templates/track/TrapBarrier", -2.5f, 8);
    // The gap on the right runs from -2.5 + 4.5 = 2.0 to the edge at 4.2. On the left the centre
    // would have to be at -7.0, off the track.
    pilot.SetTrackHalfWidth(4.2f);
    const float aside = Target(0);
    // The barrier is 4 wide and the squad's body 5: its centre must keep 4.5 from the barrier's.
    EXPECT_GE(aside, 2.0f) << "beside the barrier, on the free side";
    EXPECT_LE(aside, 4.2f) << "still on the track";
    // At 11 the squad is only 3 past the barrier; at 20 it is 12 past.
    EXPECT_FLOAT_EQ(Target(11), aside) << "the squad's body trails it: still beside the barrier";
    EXPECT_FLOAT_EQ(Target(20), 0.0f) << "the barrier is behind: the middle again";
}

TEST_F(AutoplayPilotTrack, AvoidingATrapBeatsTheBetterGateBehindIt) {
    Gates(16, {GateType::FireRate, 9}, {GateType::FireRate, 1});
    Place("templates/track/TrapSpikes", -2.5f, 6);
    EXPECT_GT(Target(0), 0.0f) << "the spikes stand before the better gate";
    // The squad is 3 past the spikes. 1.95 lies 4.45 from their centre at -2.5, and the better
    // gate on the left has to wait.
    EXPECT_FLOAT_EQ(Target(9), 1.95f) << "the body still beside the spikes";
    EXPECT_FLOAT_EQ(Target(13), -2.5f) << "past the spikes, the better gate";
}

TEST_F(AutoplayPilotTrack, OnlyASlowingBandIsAvoided) {
    engine::GameObject& band = Place("templates/track/SpeedBand", -2.5f, 10);
    EXPECT_FLOAT_EQ(Target(0), 0.0f) << "a band that speeds the squad up is run over";
    // A negative speed makes the same band an obstacle; the next Target gathers it afresh.
    band.GetComponent<game::SpeedObstacle>()->speed = -4.0f;
    EXPECT_GT(Target(0), 2.0f) << "a slowing band is gone round";
}

TEST_F(AutoplayPilotTrack, GoesRoundTheNearerOfTwoTrapsThatCloseTheTrackOneAfterTheOther) {
    Place("templates/track/TrapSpikes", -2.5f, 8);
    // The spikes push the squad right and the barrier pushes it left, to 2.5 - 4.5 = -2.0, so no
    // single x passes both. The switch comes between 13, which is 5 past the spikes, and 14.5,
    // which is 6.5 past them.
    Place("templates/track/TrapBarrier", 2.5f, 15);
    EXPECT_GT(Target(0), 1.9f) << "beside the spikes first";
    EXPECT_GT(Target(13), 1.9f) << "until the body is past the spikes";
    EXPECT_LT(Target(14.5f), -1.9f) << "then beside the barrier";
}

TEST_F(AutoplayPilotTrack, KeepsItsWayWhenTrapsCloseTheWholeTrack) {
    Gates(14, {GateType::FireRate, 1}, {GateType::FireRate, 5});
    Place("templates/track/TrapBarrier", -2.5f, 8);
    Place("templates/track/TrapBarrier", 2.5f, 8);
    // The barriers rule out -7.0 to 2.0 and -2.0 to 7.0, which covers the track, so the wish for
    // rate 5 on the right stands.
    EXPECT_FLOAT_EQ(Target(0), 2.5f) << "no way past: the gate it wanted";
}

// The cup's own reach is MinX..MaxX; the multipliers are given in that frame.
struct CupCase {
    const char* why;
    std::vector<app::CupMark> marks;
    float lowest; // the cup keeps within these
    float highest;
};

void PrintTo(const CupCase& c, std::ostream* os) {
    *os << c.why;
}

class AutoplayCupTarget : public ::testing::TestWithParam<CupCase> {};

TEST_P(AutoplayCupTarget, MovesOverTheBestMultipliersInReach) {
    const CupCase& c = GetParam();
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < 64; ++i) {
        const float x = app::AutoplayPilot::CupTargetX(c.marks, i * 2.0 * std::numbers::pi / 64.0);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EXPECT_GE(low, c.lowest - 1e-4f);
    EXPECT_LE(high, c.highest + 1e-4f);
    // A cup that stood still on the best point would pass both bounds above, so the travel is
    // checked too.
    EXPECT_GT(high - low, 0.5f) << "the cup keeps moving";
}

// A lone best point gets 0.35 on each side: -1.35 to -0.65 for the 3 at -1. Two equal bests span
// the way between them. The 9 at 4.0 is past the end of the reach, so the 2 at -2 wins. At that
// end, 1.0, the 0.7 of travel shifts wholly inward, to 0.3.
INSTANTIATE_TEST_SUITE_P(
    Boards, AutoplayCupTarget,
    ::testing::Values(
        CupCase{"over a lone best point", {{-2.5f, 2}, {-1.0f, 3}, {0.5f, 2}}, -1.0f - 0.35f, -1.0f + 0.35f},
        CupCase{"from one best point to the other", {{-2.0f, 4}, {-1.0f, 2}, {0.5f, 4}}, -2.0f, 0.5f},
        CupCase{"a better point out of reach does not count", {{-2.0f, 2}, {4.0f, 9}}, -2.35f, -1.65f},
        CupCase{"at the end of its reach, on its inner side", {{1.0f, 3}}, 1.0f - 0.7f, 1.0f},
        CupCase{"no multiplier: the whole board", {}, -3.0f, 1.0f}),
    [](const ::testing::TestParamInfo<CupCase>& info) {
        return apptest::ParamName(info.param.why, info.index);
    });

// The game's own board, moved off the middle: the points are read in the cup's frame, whose rail is
// itself off the board's middle.
TEST(AutoplayCupOnTheBoard, KeepsTheCupOverTheBoardsBestMultiplier) {
    engine::test::TestWorld tw;
    tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
    (void)tw.GetWorld().Service<engine::PhysicsWorld>();
    engine::GameObject* go = tw.InstantiateTemplate("templates/minigames/PlinkoBoard");
    ASSERT_NE(go, nullptr);
    go->GetTransform().SetLocalPosition({7.0f, 0.0f, 30.0f});
    tw.Step();
    const game::Plinko* board = go->GetComponent<game::Plinko>();
    ASSERT_NE(board, nullptr);
    const game::PlinkoCup* cup = board->plinkoCup.Get();
    ASSERT_NE(cup, nullptr);
    // The board's one "X3" point stands at x -0.5 of the board.
    app::AutoplayPilot pilot;
    const engine::Transform* rail = cup->GetTransform().Parent();
    ASSERT_NE(rail, nullptr);
    for (double phase : {0.0, 1.0, 2.0, 4.0, 5.5}) {
        // The result is in the frame of the cup's parent, so the rail turns it into a world x
        // before it is compared.
        const float local = pilot.CupTargetX(*board, *cup, phase);
        const float worldX = rail->TransformPoint({local, 0.0f, 0.0f}).x;
        // The best point is at 7.0 - 0.5 = 6.5 in the world; the wobble is how far the cup may
        // swing from it.
        EXPECT_NEAR(worldX, 7.0f - 0.5f, app::AutoplayPilot::CupWobble + 1e-4f) << "phase " << phase;
    }
}

} // namespace
