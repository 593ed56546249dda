// Clip events: when they fire, how often, in what order, and who hears them.
#include "tests/engine/anim/AnimFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::test::AnimWorld;
using engine::test::EventRecorder;
using Events = std::vector<std::string>;

// Drives animators over clips whose event times are known and compares what the handlers heard, as
// "<object>:<event>" strings in one shared list. Handlers are registered before the state plays,
// since the list is the sole evidence of what fired. Time moves in two ways: whole world frames
// through the TestWorld, or AnimatorSystem::Advance called directly where one exact and possibly
// huge delta is wanted. The later tests let a handler change the animator in the middle of a
// frame, then push a clip past the number of events one frame may fire.
TEST(AnimatorEvents, FireAtTheirTimesOncePerLoopInTimeOrder) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Spawn", "Fire"});
    a.Play("Shoot"); // Spawn at 0.25, Fire at 0.75 (listed the other way round in the file)
    w.tw.Step(14);   // 0.233 s
    EXPECT_TRUE(heard.empty());
    w.tw.Step(2); // 0.267 s
    EXPECT_EQ(heard, (Events{"Unit:Spawn"}));
    // From 0.267 this reaches 2.267, which crosses 0.75, 1.25, 1.75 and 2.25. The next Fire would
    // be at 2.75.
    w.tw.Advance(2.0f); // to 2.27 clip lengths
    EXPECT_EQ(heard, (Events{"Unit:Spawn", "Unit:Fire", "Unit:Spawn", "Unit:Fire", "Unit:Spawn"}));
}

struct BigDeltaCase {
    float rate;  // clip lengths per second
    float delta; // seconds per frame
    int frames;
};

class AnimatorEventsBigDelta : public testing::TestWithParam<BigDeltaCase> {};

// Checks playback against a simple model: the expected list is built from the distance played
// alone, so it must come out the same however that distance is cut into frames.
TEST_P(AnimatorEventsBigDelta, EveryCrossedEventFiresOnceInOrder) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Spawn", "Fire"});
    a.SetFloat("Rate", GetParam().rate);
    a.Play("Shoot");
    // The clock turns at most 1/3 s of real time into game time per frame; drive the animator directly
    // to see any delta.
    w.tw.GetWorld().Service<AnimatorSystem>().Advance(0.0f);
    for (int i = 0; i < GetParam().frames; ++i)
        w.tw.GetWorld().Service<AnimatorSystem>().Advance(GetParam().delta);

    const double played = static_cast<double>(GetParam().rate) * GetParam().delta * GetParam().frames;
    // Normalised time counts whole loops instead of wrapping at 1. If playback did not get as far
    // as computed, comparing the lists would mean nothing, so the test stops here.
    ASSERT_NEAR(a.GetNormalizedTime(), played, 1e-3);
    Events expected;
    // Played 9.33 (rate 7, four frames of 1/3 s) gives cycles 0 to 9: cycle 9 adds a Spawn at 9.25
    // but no Fire at 9.75, so 10 Spawns and 9 Fires.
    for (int cycle = 0; cycle + 0.25 < played; ++cycle) {
        expected.push_back("Unit:Spawn");
        if (cycle + 0.75 < played) expected.push_back("Unit:Fire");
    }
    EXPECT_EQ(heard, expected);
}

// The totals are 3.33, 3, 9.33 and 130 clip lengths, none close to an event time, so rounding
// cannot tip an event in or out. The last case crosses 65 loops, or 130 events, in one frame,
// still below the per-frame bound.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorEventsBigDelta,
                         testing::Values(BigDeltaCase{1.0f, 1.0f / 60.0f, 200}, BigDeltaCase{1.0f, 0.6f, 5},
                                         BigDeltaCase{7.0f, 1.0f / 3.0f, 4}, BigDeltaCase{50.0f, 1.3f, 2}));

TEST(AnimatorEvents, AnEventAtTimeZeroFiresWhenTheClipStartsAndAtEachLoop) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Step"});
    // With the bool left false, the transition from Run back to Idle would hold at once and cut
    // the loop short.
    a.SetBool("Run", true);
    a.Play("Run"); // Step at 0 and 0.5
    w.tw.Step();
    EXPECT_EQ(heard.size(), 1u);
    // One frame plus 1 s ends near 1.017, past the Step at 0.5 and the one at the loop start, 1.0.
    w.tw.Advance(1.0f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(AnimatorEvents, ReachOnlyHandlersOnTheAnimatorsObject) {
    AnimWorld w;
    Events heard;
    Animator& left = w.MakeHeard(heard, {"Step"}, "Left");
    w.MakeHeard(heard, {"Step"}, "Right"); // stays in Idle, which has no events
    // Bool Run is still false, so the way back to Idle is open too; the event at time 0 must be
    // heard in this frame all the same.
    left.Play("Run");
    w.tw.Step();
    EXPECT_EQ(heard, (Events{"Left:Step"}));
}

TEST(AnimatorEvents, SkipDisabledAndDestroyedOwners) {
    AnimWorld w;
    Events heard;
    Animator& a = w.Make();
    auto& stays = a.GetGameObject().AddComponent<EventRecorder>();
    auto& sleeps = a.GetGameObject().AddComponent<EventRecorder>();
    auto& goes = a.GetGameObject().AddComponent<EventRecorder>();
    for (EventRecorder* r : {&stays, &sleeps, &goes}) {
        r->out = &heard;
        r->Listen(a, "Step");
    }
    sleeps.SetEnabled(false);
    w.tw.GetWorld().Destroy(goes);
    w.tw.Step(); // goes is destroyed at the end of this frame
    heard.clear();
    a.Play("Run");
    w.tw.Step();
    // The three recorders write identical strings to the same list, so a single entry means that a
    // single handler ran.
    EXPECT_EQ(heard, (Events{"Unit:Step"}));
}

TEST(AnimatorEvents, ADisabledAnimatorNeitherAdvancesNorFires) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Step"});
    // The position checked below must survive disabling, so the animator is told to keep its
    // state.
    a.keepStateOnDisable = true;
    a.Play("Run", 0, 0.2f);
    a.SetEnabled(false);
    w.tw.Advance(2.0f);
    a.SetBool("Run", false); // parameters still take values while disabled
    EXPECT_TRUE(heard.empty());
    // The position is a double that came from a float. 0.2f widened is about 0.200000003, so
    // comparing with the double 0.2 would fail.
    EXPECT_DOUBLE_EQ(a.GetNormalizedTime(), 0.2f);
    EXPECT_EQ(w.tw.GetWorld().Service<AnimatorSystem>().ActiveCount(), 0u);
}

TEST(AnimatorEvents, AHandlerThatPlaysAnotherStateEndsTheOldClipsEvents) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Spawn", "Fire"});
    auto& stopper = a.GetGameObject().AddComponent<EventRecorder>();
    // The stopper merely owns this handler and never listens itself, so its null list is not
    // touched. It is registered after the recorder's own Spawn handler, which has its entry in the
    // list.
    a.AddEventHandler("Spawn", stopper, [&a] { a.Play("Idle"); });
    a.Play("Shoot");
    w.tw.GetWorld().Service<AnimatorSystem>().Advance(0.9f); // would cross Spawn and Fire
    EXPECT_EQ(heard, (Events{"Unit:Spawn"}));
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

TEST(AnimatorEvents, AHandlerThatDisablesTheAnimatorSilencesTheRest) {
    AnimWorld w;
    Events heard;
    Animator& a = w.MakeHeard(heard, {"Spawn", "Fire"});
    auto& stopper = a.GetGameObject().AddComponent<EventRecorder>();
    a.AddEventHandler("Spawn", stopper, [&a] { a.SetEnabled(false); });
    a.Play("Shoot");
    // Three clip lengths hold three Spawns and three Fires; what follows the first Spawn must be
    // dropped, in later loops as well.
    w.tw.GetWorld().Service<AnimatorSystem>().Advance(3.0f);
    EXPECT_EQ(heard, (Events{"Unit:Spawn"}));
}

TEST(AnimatorEvents, AFrameFiresAtMostTheBoundPerClipAndSaysSoOnce) {
    AnimWorld w;
    w.tw.GetWorld().Service<AnimatorSystem>().AddController("Buzz", R"({
      "parameters": [{"name": "Rate", "type": "Float", "default": 1}],
      "clips": [{"name": "Buzz", "length": 0.01, "events": [{"time": 0.5, "name": "Tick"}]}],
      "layers": [{"name": "Base", "states": [{"name": "Buzz", "clip": "Buzz", "speedParameter": "Rate"}]}]})");
    Events heard;
    Animator& a = w.Make("Bee", "Buzz");
    auto& rec = a.GetGameObject().AddComponent<EventRecorder>();
    rec.out = &heard;
    rec.Listen(a, "Tick");
    ASSERT_TRUE(a.IsReady());

    // 1/60 s times 1e6, divided by the 0.01 s clip length, gives the loop count.
    a.SetFloat("Rate", 1e6f); // 1.7 million loops in one frame
    w.tw.Step();
    EXPECT_EQ(heard.size(), Animator::MaxEventsPerClipPerFrame);
    const char* message =
        "clip \"Buzz\" of animator controller \"Buzz\" crossed more than 1000 events in one "
        "frame on object \"Bee\"";
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Error, message), 1);

    heard.clear();
    a.SetFloat("Rate", 3e38f); // playback time runs to infinity
    w.tw.Step(2);
    // An upper limit rather than an exact count: once the time is no longer finite, the test asks
    // just that two frames stay within two bounds.
    EXPECT_LE(heard.size(), 2 * Animator::MaxEventsPerClipPerFrame);
    // Crossing the bound again adds no second log line, so the count from the first overflow
    // stands.
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Error, message), 1);
}
