// Tween control: kill, complete, weak handles, delays, speed, loops, clocks, destroyed targets.
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test a new world with one box and counters for the callbacks. The callbacks capture
// this, so they must not run once the fixture is gone.
struct TweenFixture : ::testing::Test {
    test::TestWorld tw;
    Transform& box = tw.Create("Box").GetTransform();
    int completed = 0;
    int started = 0;

    // Linear from x 0 to 10, so with the default duration x is ten times the seconds played. The
    // setters hand the handle back, which lets a test add a delay or loops to the result.
    TweenHandle MoveBox(float duration = 1.0f) {
        return Tween::Move(box, {10, 0, 0}, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { ++started; })
            .OnComplete([this] { ++completed; });
    }
};

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillCompletingLandsOnEndAndRunsCallbackOnce) {
    TweenHandle h = MoveBox();
    tw.Advance(0.25f);
    EXPECT_NEAR(box.Position().x, 2.5f, 1e-3f);

    h.Kill(true);
    // The end value is written inside Kill, before another frame runs, and exactly.
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());

    // Both calls do nothing on an ended tween, so the count stays at 1.
    h.Kill(true);
    h.Complete();
    tw.Advance(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, KillWithoutCompletingStopsWhereItStands) {
    TweenHandle h = MoveBox();
    tw.Advance(0.5f);
    const float x = box.Position().x;
    // Without an argument Kill does not complete: the box stays near x 5 and OnComplete is not
    // run.
    h.Kill();
    tw.Advance(1.0f);
    EXPECT_EQ(box.Position().x, x);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenControl, CompleteDuringDelayStartsAndEnds) {
    TweenHandle h = MoveBox().SetDelay(5.0f);
    tw.Step();
    EXPECT_TRUE(h.IsActive());
    // A tween waiting out its delay is active but not yet playing.
    EXPECT_FALSE(h.IsPlaying());
    // Skips the rest of the delay but still passes through the start, so OnStart runs as well as
    // OnComplete.
    h.Complete();
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, NaturalEndRunsCallbackOnceAndLeavesHandleInert) {
    TweenHandle first = MoveBox(0.5f);
    tw.Advance(0.6f);
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(first.IsActive());

    // The next tween may reuse the slot: the old handle must not reach it.
    TweenHandle second = Tween::Scale(box, 2.0f, 1.0f);
    // first must stay bound to the tween that ended. If it reached a reused slot, an old handle
    // kept somewhere could end an unrelated tween.
    first.Kill();
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, DelayWaitsAndReadsStartValueWhenItEnds) {
    TweenHandle h = MoveBox().SetDelay(0.5f);
    tw.Advance(0.4f);
    box.SetPosition({4, 0, 0}); // the game moved it meanwhile: the tween starts from here
    EXPECT_EQ(started, 0);
    tw.Advance(0.1f);
    tw.Step(); // the frame that crosses the delay starts it
    EXPECT_EQ(started, 1);
    tw.Advance(0.5f);
    // Half way from 4 to 10 is 7. One frame moves the box 6/60 = 0.1, so the tolerance allows for
    // a single frame either way.
    EXPECT_NEAR(box.Position().x, 4.0f + 6.0f * 0.5f, 0.15f);
    tw.Advance(0.6f);
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenControl, DestroyedTargetEndsQuietly) {
    GameObject& other = tw.Create("Other");
    TweenHandle h = MoveBox();
    int writes = 0;
    float value = 0.0f;
    // This tween knows only a getter and a setter, so SetLink has to tie it to other. The one from
    // MoveBox already has the box as its target.
    TweenHandle linked = Tween::To([&] { return value; }, [&](float v) { value = v, ++writes; }, 1.0f, 1.0f)
                             .SetLink(other)
                             .OnComplete([this] { ++completed; });
    tw.Advance(0.25f);
    tw.GetWorld().Destroy(box.GetGameObject());
    tw.GetWorld().Destroy(other);
    tw.Step(); // destruction happens at the end of this frame
    // Counted after the frame in which the objects go, because the tween may still write up to
    // then.
    const int writesBefore = writes;
    tw.Advance(1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(writes, writesBefore);
    h.Kill(true); // and completing it afterwards does nothing either
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenControl, SpeedBasedLastsDistanceOverSpeed) {
    // With SetSpeedBased the number in the duration's place is a speed. 10 units at 5 a second
    // take 2 s, 90 degrees at 45 a second take 2 s, and an alpha change of 0.6 at 8 a second takes
    // 0.075 s.
    TweenHandle move = Tween::Move(box, {10, 0, 0}, 5.0f).SetSpeedBased();
    Transform& wheel = tw.Create("Wheel").GetTransform();
    TweenHandle spin = Tween::LocalRotate(wheel, {0, 0, 90}, 45.0f, RotateMode::Numeric).SetSpeedBased();
    Color colour{1, 0, 0, 0};
    TweenHandle flash =
        Tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0, 0, 0.6f}, 8.0f)
            .SetSpeedBased();
    // The distance needs the start value, which is read as the tween starts, so the durations are
    // checked after a frame.
    tw.Step();
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(spin.Duration(), 2.0f);
    EXPECT_NEAR(flash.Duration(), 0.075f, 1e-5f);
    tw.Advance(1.9f);
    EXPECT_TRUE(move.IsActive());
    tw.Advance(0.15f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_EQ(colour.a, 0.6f);
}

// Values expected 1.25 s and 1.5 s into three one-second play-throughs from 0 to 1, and after the
// last.
struct LoopCase {
    LoopType type;
    float at1_25;
    float at1_5;
    float atEnd;
};

// TweenFixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ThreePlayThroughs) {
    const LoopCase c = GetParam();
    float value = 0.0f;
    TweenHandle h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLoops(3, c.type)
                        .OnComplete([this] { ++completed; });
    tw.Advance(1.25f);
    EXPECT_NEAR(value, c.at1_25, 1e-3f);
    tw.Advance(0.25f);
    EXPECT_NEAR(value, c.at1_5, 1e-3f);
    tw.Advance(2.0f);
    EXPECT_EQ(value, c.atEnd);
    // The callback belongs to the whole tween and does not run after each loop.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
}

// At 1.25 s the second play-through is a quarter done: Restart is back at 0.25, Yoyo has come down
// from 1 to 0.75, and Incremental has gone on from 1 to 1.25. The third Yoyo pass runs forwards
// and so ends on 1, while Incremental adds up to 3.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 0.25f, 0.5f, 1.0f},
                                           LoopCase{LoopType::Yoyo, 0.75f, 0.5f, 1.0f},
                                           LoopCase{LoopType::Incremental, 1.25f, 1.5f, 3.0f}));

TEST_F(TweenControl, EndlessYoyoRunsUntilKilledAndCompletesOnItsPlayThrough) {
    TweenHandle h = MoveBox().SetLoops(-1, LoopType::Yoyo);
    tw.Advance(10.25f); // ten play-throughs done; the eleventh (forwards) is a quarter in
    EXPECT_TRUE(h.IsActive());
    EXPECT_NEAR(box.Position().x, 2.5f, 1e-2f);
    EXPECT_EQ(completed, 0);
    // An endless tween has no last loop to jump to, so Complete finishes the play-through it is
    // in, here a forward one ending at x 10.
    h.Complete();
    EXPECT_EQ(box.Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, GameTimeFollowsTimeScaleRealTimeDoesNot) {
    float game = 0.0f;
    float real = 0.0f;
    // The returned handle is dropped and the tween still runs: a handle does not own its tween.
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
    Time::SetTimeScale(1.5f);
    tw.Advance(0.5f);
    // Advance counts real seconds, so 0.5 s at scale 1.5 is 0.75 s of game time.
    EXPECT_NEAR(game, 0.75f, 1e-3f);
    EXPECT_NEAR(real, 0.5f, 1e-3f);

    // Game time now stands still at 0.75, while the real-time tween goes on from 0.5 to 0.75.
    Time::SetTimeScale(0.0f);
    tw.Advance(0.25f);
    EXPECT_NEAR(game, 0.75f, 1e-3f);
    EXPECT_NEAR(real, 0.75f, 1e-3f);
}

TEST_F(TweenControl, RealTimeDelayDoesNotStretch) {
    Time::SetTimeScale(1.5f);
    // With no duration the delay is the whole run. SetRealTime is called after SetDelay and still
    // covers it: in game time the 1 s delay would be over after 0.67 real seconds, and the check
    // at 0.9 s would fail.
    TweenHandle h = MoveBox(0.0f).SetDelay(1.0f).SetRealTime();
    tw.Advance(0.9f);
    EXPECT_TRUE(h.IsActive());
    tw.Advance(0.15f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, CallbacksMayChainKillAndStartTweens) {
    // A wobble in three steps, each started from the previous one's completion.
    Transform& label = tw.Create("Label").GetTransform();
    int steps = 0;
    TweenHandle chained;
    Tween::LocalRotate(label, {0, 0, 10}, 0.1f).OnComplete([&] {
        ++steps;
        // Starts a tween while another is finishing, so the engine must accept new tweens during
        // its own update.
        chained = Tween::LocalRotate(label, {0, 0, -10}, 0.1f).OnComplete([&] {
            ++steps;
            chained = Tween::LocalRotate(label, {0, 0, 0}, 0.1f).OnComplete([&] { ++steps; });
        });
    });
    // A tween that kills itself, and another, from its update callback.
    TweenHandle self;
    TweenHandle victim = Tween::Scale(box, 3.0f, 5.0f);
    int updates = 0;
    // The callback holds self by reference, and by the time a frame runs it the assignment has
    // been made.
    self = Tween::MoveY(box, 5.0f, 5.0f).OnUpdate([&] {
        // About 30 frames follow, so a count that stays at 3 shows that the kill took effect at
        // once.
        if (++updates == 3) {
            self.Kill();
            victim.Kill();
        }
    });
    tw.Advance(0.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(chained.IsActive());
    EXPECT_NEAR(label.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    // Each tween made here has finished or been killed, so none may remain in the engine.
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
}

} // namespace
