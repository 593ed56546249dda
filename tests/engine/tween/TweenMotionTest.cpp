// Shapes of motion: punch, shake, jump, rotations the short way and by the numbers, one-axis moves.
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
    // The defaulted comparison is exact for each component, which the drift check relies on.
    friend bool operator==(const Pose&, const Pose&) = default;
};

Pose PoseOf(const Transform& t) {
    return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
}

// name labels the generated test, and start creates the tween on a prepared transform, so one test
// body serves all the shapes.
struct ShapeCase {
    const char* name;
    std::function<TweenHandle(Transform&)> start;
};

class SettlingShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SettlingShapes, MoveAwayAndEndExactlyOnTheStart) {
    test::TestWorld tw;
    Transform& t = tw.Create("Target").GetTransform();
    // Fractional, uneven values, so that an end pose rebuilt by adding and removing offsets would
    // tend to show its rounding.
    t.SetLocalPosition({1.5f, -2.25f, 3.1f});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({1.3f, 0.7f, 1.1f});
    // Read back from the transform and not kept as literals, because the angles are held as a
    // quaternion.
    const Pose start = PoseOf(t);

    TweenHandle h = GetParam().start(t);
    bool moved = false;
    while (h.IsActive()) {
        tw.Step();
        // Tracked in each frame, since the end pose alone cannot tell a finished shape from a
        // tween that never moved anything.
        moved = moved || !(PoseOf(t) == start);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(PoseOf(t), start); // exactly, not nearly: repeated punches must not drift
}

INSTANTIATE_TEST_SUITE_P(
    PunchAndShake, SettlingShapes,
    ::testing::Values(
        ShapeCase{"PunchPosition",
                  [](Transform& t) {
                      return Tween::PunchPosition(t, {0, 1, 0}, 0.25f, 10, 1);
                  }},
        ShapeCase{"PunchRotation",
                  [](Transform& t) {
                      return Tween::PunchRotation(t, {0, 0, 30}, 0.3f, 4, 0.5f);
                  }},
        ShapeCase{"PunchScale",
                  [](Transform& t) { return Tween::PunchScale(t, glm::vec3(0.1f), 0.1f, 1, 1); }},
        ShapeCase{"PunchScaleNoVibration",
                  [](Transform& t) { return Tween::PunchScale(t, glm::vec3(0.2f), 0.5f, 0, 1); }},
        ShapeCase{"ShakePosition",
                  [](Transform& t) { return Tween::ShakePosition(t, 0.5f, glm::vec3(0.5f)); }},
        ShapeCase{"ShakeRotation",
                  [](Transform& t) {
                      return Tween::ShakeRotation(t, 0.5f, {0, 0, 15});
                  }},
        ShapeCase{"ShakeScale",
                  [](Transform& t) { return Tween::ShakeScale(t, 0.5f, glm::vec3(0.3f), 20, 45); }},
        ShapeCase{"PunchKilledCompleting",
                  [](Transform& t) {
                      // A second tween ends after 0.3 s and kills this 1 s punch part way, which
                      // must still restore the start pose. The lambda copies h because the local
                      // is gone when it runs, and mutable lets it call Kill on that copy.
                      TweenHandle h = Tween::PunchScale(t, glm::vec3(0.5f), 1.0f);
                      Tween::FromTo(0.0f, 1.0f, 0.3f, [](float) {}).OnComplete([h]() mutable {
                          h.Kill(true);
                      });
                      return h;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TweenMotion, PunchSwingsPastTheStartOnlyWithElasticity) {
    // Plays one punch in a world of its own and returns the smallest x scale seen, beginning from
    // the resting 1. With elasticity 0 the scale must not dip below rest at all; with 1 it must
    // swing under 0.95.
    auto lowestScale = [](float elasticity) {
        test::TestWorld tw;
        Transform& t = tw.Create("Card").GetTransform();
        TweenHandle h = Tween::PunchScale(t, glm::vec3(0.3f), 2.0f, 1, elasticity).SetEase(Ease::Linear);
        float lowest = 1.0f;
        while (h.IsActive()) {
            tw.Step();
            lowest = std::min(lowest, t.LocalScale().x);
        }
        return lowest;
    };
    EXPECT_EQ(lowestScale(0.0f), 1.0f);
    EXPECT_LT(lowestScale(1.0f), 0.95f);
}

TEST(TweenMotion, ShakeIsTheSameForTheSameSeed) {
    auto trace = [] {
        test::TestWorld tw;
        // Seeded before the shake is created, so whatever it draws comes from this seed. Thirty
        // frames then cover its 0.5 s.
        tw.GetWorld().GetRandom().Seed(42);
        Transform& t = tw.Create("Cam").GetTransform();
        Tween::ShakePosition(t, 0.5f, glm::vec3(1.0f));
        std::vector<glm::vec3> out;
        for (int i = 0; i < 30; ++i) {
            tw.Step();
            out.push_back(t.LocalPosition());
        }
        return out;
    };
    // Exact on purpose: the same seed must give identical positions, not merely close ones.
    EXPECT_EQ(trace(), trace());
}

TEST(TweenMotion, JumpHopsAndLandsExactlyOnTheEnd) {
    test::TestWorld tw;
    Transform& t = tw.Create("Soldier").GetTransform();
    t.SetPosition({2, 1, 0});
    const glm::vec3 end{-1, 1, 8};
    // Two hops, each 5 high, in 1 s. Start and end share y 1, so the peak is 1 + 5 = 6.
    TweenHandle h = Tween::Jump(t, end, 5.0f, 2, 1.0f).SetEase(Ease::Linear);
    float highest = 0.0f;
    float midway = 0.0f;
    int frame = 0;
    while (h.IsActive()) {
        tw.Step();
        highest = std::max(highest, t.Position().y);
        // Frame 30 of 60 is where the first hop has landed and the second has not risen, so y is
        // back at 1.
        if (++frame == 30) midway = t.Position().y; // between the two hops
    }
    EXPECT_NEAR(highest, 6.0f, 0.05f);
    EXPECT_NEAR(midway, 1.0f, 0.05f);
    EXPECT_EQ(t.Position(), end);
}

TEST(TweenMotion, SpeedBasedJumpLastsDistanceOverSpeed) {
    test::TestWorld tw;
    Transform& t = tw.Create("Brick").GetTransform();
    // The path is 6 units at 3 a second, so 2 s; the height of the hop is not counted. The
    // duration is read once the 0.2 s delay is over.
    TweenHandle h = Tween::Jump(t, {0, 0, 6}, 5.0f, 1, 3.0f).SetSpeedBased().SetDelay(0.2f);
    tw.Advance(0.25f);
    EXPECT_FLOAT_EQ(h.Duration(), 2.0f);
}

// Turned angle about z, summed frame by frame the short way between frames: counts whole turns.
float TurnedAbout(test::TestWorld& tw, Transform& t, TweenHandle h) {
    float turned = 0.0f;
    float last = t.LocalEulerAngles().z;
    while (h.IsActive()) {
        tw.Step();
        const float now = t.LocalEulerAngles().z;
        // remainder brings the difference into -180 to 180, so going from 350 to 10 counts as +20
        // and not -340. This holds while no frame turns more than half a turn; the fastest spin
        // below, 1020 degrees in 2 s on OutQuart, covers about 34 in its first frame.
        turned += std::remainder(now - last, 360.0f);
        last = now;
    }
    return turned;
}

struct SpinCase {
    RotateMode mode;
    float target; // T
    float turned; // degrees travelled from z 30 to z -(T + 720)
};

class WheelSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(WheelSpin, ShortWayByDefaultNumericSpinsThroughEveryTurn) {
    const SpinCase c = GetParam();
    test::TestWorld tw;
    Transform& disc = tw.Create("Disc").GetTransform();
    disc.SetLocalEulerAngles({0, 0, 30});
    TweenHandle h =
        Tween::LocalRotate(disc, {0, 0, -(c.target + 720.0f)}, 2.0f, c.mode).SetEase(Ease::OutQuart);
    EXPECT_NEAR(TurnedAbout(tw, disc, h), c.turned, 0.5f);
    // fmod keeps the sign of its first argument, so three whole turns are added to make it
    // positive: T 144 gives -864 + 1080 = 216.
    const float restZ = std::fmod(-(c.target + 720.0f) + 1080.0f, 360.0f);
    // Taken through remainder so that 359.999 and 0 count as neighbours.
    EXPECT_NEAR(std::remainder(disc.LocalEulerAngles().z - restZ, 360.0f), 0.0f, 1e-3f);
}

// By the numbers, T 144 goes from 30 to -864, which is -894. The short way sees only the resting
// angle 216, the same as -144, and so turns -174.
INSTANTIATE_TEST_SUITE_P(Modes, WheelSpin,
                         ::testing::Values(SpinCase{RotateMode::Shortest, 0.0f, -30.0f},
                                           SpinCase{RotateMode::Shortest, 144.0f, -174.0f},
                                           SpinCase{RotateMode::Numeric, 0.0f, -750.0f},
                                           SpinCase{RotateMode::Numeric, 144.0f, -894.0f},
                                           SpinCase{RotateMode::Numeric, 270.0f, -1020.0f}));

TEST(TweenMotion, RelativeNumericSpinTurnsOnceAndIncrementalLoopsKeepTurning) {
    test::TestWorld tw;
    Transform& model = tw.Create("Model").GetTransform();
    // Needs Numeric, because the short way finds no difference between an angle and the same angle
    // plus 360.
    TweenHandle spin = Tween::LocalRotate(model, {0, 0, 360}, 0.3f, RotateMode::Numeric).SetRelative();
    EXPECT_NEAR(TurnedAbout(tw, model, spin), 360.0f, 0.5f);

    Transform& roller = tw.Create("Roller").GetTransform();
    TweenHandle roll = Tween::LocalRotate(roller, {0, 0, 10}, 10.0f, RotateMode::Numeric)
                           .SetRelative()
                           .SetSpeedBased()
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Incremental);
    tw.Advance(2.5f); // 10 degrees a second, one loop a second
    EXPECT_TRUE(roll.IsActive());
    // Two full loops of 10 degrees and half of a third give 25, as each Incremental loop goes on
    // from where the last one ended.
    EXPECT_NEAR(roller.LocalEulerAngles().z, 25.0f, 0.2f);
}

TEST(TweenMotion, OneAxisMoveLeavesTheOtherAxesToOthers) {
    test::TestWorld tw;
    Transform& enemy = tw.Create("Enemy").GetTransform();
    enemy.SetPosition({0, 0, 20});
    Tween::MoveX(enemy, 5.0f, 1.0f);
    Tween::MoveY(enemy, 2.0f, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) {
        // A tween that wrote the whole position would undo this push. Thirty pushes of 0.1 take z
        // from 20 to 23.
        enemy.Translate({0, 0, 0.1f}); // the game pushes it along z meanwhile
        tw.Step();
    }
    EXPECT_NEAR(enemy.Position().z, 23.0f, 1e-3f);
    EXPECT_EQ(enemy.Position().y, 2.0f);
    tw.Advance(0.6f);
    EXPECT_EQ(enemy.Position().x, 5.0f);
}

TEST(TweenMotion, ValueTweensWriteIntsRoundedAndColours) {
    test::TestWorld tw;
    int count = 0;
    Color tint = Color::White();
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{0, 1, 0, 1}, 1.0f)
        .SetEase(Ease::Linear);
    tw.Advance(0.5f);
    // The value is rounded before the setter gets it, so a float just under 5 still gives 5, where
    // cutting it off would give 4.
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(tint.r, 0.5f, 1e-3f);
    // Takes the total to 1.1 s, past the end, so both values must now be exact.
    tw.Advance(0.6f);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(tint, (Color{0, 1, 0, 1}));
}

} // namespace
