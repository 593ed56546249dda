// Where the bot steers: which gate of a group it takes, and what it lines up with between gates.
#include "app/AutoplayPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/finish/FinishObject.h"
#include "game/track/Gate.h"
#include "tests/app/ParamName.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using game::GateType;
using game::ShootType;

namespace {

struct Choice {
    const char* why;
    app::GateFace better;
    app::GateFace worse;
    ShootType shoot;
    float progress;
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.why;
}

class AutoplayGateWorth : public ::testing::TestWithParam<Choice> {};

TEST_P(AutoplayGateWorth, PrefersTheGateAPlayerWouldTake) {
    const Choice& c = GetParam();
    EXPECT_GT(app::AutoplayPilot::GateWorth(c.better, c.shoot, c.progress),
              app::AutoplayPilot::GateWorth(c.worse, c.shoot, c.progress));
}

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
            gate->gateType = face.type;
            gate->currentValue = face.value;
            gate->blockHealth = face.blockHealth;
        }
    }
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
    EXPECT_FLOAT_EQ(Target(12), -2.5f) << "once the first group is behind, the next one counts";
}

TEST_F(AutoplayPilotTrack, ABlockedGateCountsOnlyOnceItsBlockIsShotAway) {
    Gates(10, {GateType::FireRate, 20, 4}, {GateType::FireRange, 1});
    EXPECT_FLOAT_EQ(Target(0), 2.5f);
}

TEST_F(AutoplayPilotTrack, LinesUpWithABarOrAFinishBlockBeforeAFarGate) {
    Place("templates/track/bars/Bar", -2.5f, 8);
    Gates(40, {GateType::FireRate, 1}, {GateType::FireRate, 5});
    EXPECT_FLOAT_EQ(Target(0), -2.5f) << "the bar comes first";
    EXPECT_FLOAT_EQ(Target(30), 2.5f) << "the gate group, once it is near";
    EXPECT_FLOAT_EQ(Target(41), 0.0f) << "nothing ahead: the middle of the track";

    engine::GameObject& wall = Place("templates/finish/FinishWall", 0.0f, 60);
    tw.Step();
    std::vector<game::FinishObject*> standing;
    wall.GetComponentsInChildren(standing);
    ASSERT_FALSE(standing.empty());
    const float x = Target(45, 1.9f);
    bool onABlock = false;
    for (const game::FinishObject* block : standing)
        onABlock = onABlock || std::abs(block->GetTransform().Position().x - x) < 0.01f;
    EXPECT_TRUE(onABlock) << "lined up with a block of the wall, x " << x;
}

} // namespace
