// The frame clock: scaled and unscaled time, the long-frame clamp, bounded fixed steps.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FixedCounter : Component {
    int steps = 0;
    float seenDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        seenDelta = Time::DeltaTime();
    }
};

struct UpdateDelta : Component {
    // No frame gives a delta of -1, so an Update that never ran cannot pass for the 0 of a paused
    // frame.
    float seen = -1.0f;
    void Update() override { seen = Time::DeltaTime(); }
};

} // namespace

TEST(Clock, GameTimeIsClampedAndScaledRealTimeIsNot) {
    struct Case {
        const char* what;
        float realDelta, timeScale, gameDelta;
    };
    // The game delta is the real one held between 0 and 1/3, then multiplied by the scale. For 2 s
    // at 1.5 that is 1/3 x 1.5 = 0.5; scaling first would give 3, clamped to 1/3.
    const Case cases[] = {
        {"plain frame", 1.0f / 60, 1.0f, 1.0f / 60},
        {"slow motion", 0.1f, 0.5f, 0.05f},
        {"plinko speed", 0.1f, 1.5f, 0.15f},
        {"long frame clamps to a third of a second", 2.0f, 1.0f, 1.0f / 3},
        {"clamp comes before the scale", 2.0f, 1.5f, 0.5f},
        {"paused", 0.1f, 0.0f, 0.0f},
        {"negative real delta counts as none", -1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row starts the frame count and time totals from zero.
        test::TestWorld tw;
        UpdateDelta& probe = tw.Add<UpdateDelta>("Probe");
        Time::SetTimeScale(c.timeScale);
        tw.Step(1, c.realDelta);
        tw.Step(1, c.realDelta);
        EXPECT_FLOAT_EQ(probe.seen, c.gameDelta);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.gameDelta);
        // Real time skips both the upper clamp and the scale: a 2 s frame counts as 2 s, and just
        // a negative one becomes 0.
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), std::max(c.realDelta, 0.0f));
        EXPECT_NEAR(Time::GameTime(), 2.0 * c.gameDelta, 1e-6);
        EXPECT_NEAR(Time::UnscaledTime(), 2.0 * std::max(c.realDelta, 0.0f), 1e-6);
        EXPECT_EQ(Time::FrameCount(), 2);
    }
}

TEST(Clock, NegativeTimeScaleIsRefused) {
    test::TestWorld tw;
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST(Clock, FixedStepsKeepPaceWithGameTime) {
    test::TestWorld tw;
    FixedCounter& f = tw.Add<FixedCounter>("F");
    tw.Advance(1.0f); // 60 frames of 1/60 s: 50 fixed steps of 0.02 s
    // One step of tolerance, because summed float deltas may fall on either side of a step
    // boundary.
    EXPECT_NEAR(f.steps, 50, 1);
    EXPECT_FLOAT_EQ(f.seenDelta, 0.02f) << "inside a fixed step, the delta is the fixed one";
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60) << "and after it, the frame's again";

    f.steps = 0;
    Time::SetTimeScale(1.5f);
    tw.Advance(1.0f);
    // One real second at 1.5 is 1.5 s of game time, and 1.5 / 0.02 = 75.
    EXPECT_NEAR(f.steps, 75, 1) << "fixed steps run in game time";
}

TEST(Clock, FixedStepsPerFrameAreBoundedAndTheRestIsDropped) {
    test::TestWorld tw;
    FixedCounter& f = tw.Add<FixedCounter>("F");
    tw.Step(1, 1.0f); // a third of a second of game time owes 16 steps
    EXPECT_EQ(f.steps, tw.GetWorld().Clock().maxFixedStepsPerFrame);
    f.steps = 0;
    // Enough new time for one step. Had the cut-off steps been carried over, more would run here.
    tw.Step(1, 0.02f);
    EXPECT_EQ(f.steps, 1) << "the dropped time is not owed to later frames";
}

// Makes no TestWorld, so it also relies on earlier tests in the process having left no current
// world behind. The scale reads 1 here, unlike the delta.
TEST(Clock, ReadsWithoutAWorldAreZero) {
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}
