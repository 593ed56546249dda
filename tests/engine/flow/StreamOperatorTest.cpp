// Stream operators, alone and chained the way the game chains them.
#include "engine/flow/Flow.h"
#include "tests/engine/flow/FlowTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using flowtest::Owner;

// Where takes either a predicate on the value or one with no arguments that reads outside state.
// Both subscriptions hang off the same subject, and each filters for itself.
TEST(StreamOperators, WhereFiltersByValueOrByState) {
    Subject<int> subject;
    std::vector<int> seen;
    // The returned Subscription is kept in a local because dropping the handle ends the
    // subscription.
    Subscription even = subject.AsStream().Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) {
        seen.push_back(v);
    });
    bool open = false;
    int gated = 0;
    Subscription byState = subject.AsStream().Where([&] { return open; }).Subscribe([&] { ++gated; });
    for (int v = 1; v <= 4; ++v) {
        // The gate is set before the push because the predicate runs again for each value. It is
        // closed for 1 and 2 and open for 3 and 4, so gated ends at 2.
        open = v >= 3;
        subject.OnNext(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
    EXPECT_EQ(gated, 2);
}

TEST(StreamOperators, MovementRunsFromFirstStartToFirstEnd) {
    test::TestWorld tw;
    Subject<> gameStart;
    Subject<> gameEnd;
    int steps = 0;
    bool completed = false;
    // SkipUntil swallows the frame ticks until gameStart fires, and TakeUntil completes the chain
    // when gameEnd fires. Neither signal is passed on as a value, so steps counts frames alone.
    Subscription move = Observable::EveryUpdate().SkipUntil(gameStart).TakeUntil(gameEnd).Subscribe(
        [&] { ++steps; }, [&] { completed = true; });
    tw.Step(3);
    EXPECT_EQ(steps, 0);
    gameStart.OnNext();
    tw.Step(4);
    // The start came between frames, so the very next tick already counts: four frames, four
    // steps.
    EXPECT_EQ(steps, 4);
    gameStart.OnNext(); // a second start changes nothing
    gameEnd.OnNext();
    tw.Step(3);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(move.IsActive());
    // Completion also lets go of the two signal subjects. A chain that stayed subscribed to them
    // would leave an observer behind after every run.
    EXPECT_EQ(gameStart.ObserverCount(), 0u);
    EXPECT_EQ(gameEnd.ObserverCount(), 0u);
}

// TakeUntil listens to gameEnd from the moment of subscribing, even while SkipUntil has let
// nothing through. The early end therefore finishes the chain, and the start that follows finds
// nothing left to open.
TEST(StreamOperators, EndBeforeStartMeansNoMovementAtAll) {
    test::TestWorld tw;
    Subject<> gameStart;
    Subject<> gameEnd;
    int steps = 0;
    Subscription move =
        Observable::EveryUpdate().SkipUntil(gameStart).TakeUntil(gameEnd).Subscribe([&] { ++steps; });
    gameEnd.OnNext();
    gameStart.OnNext();
    tw.Step(3);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(move.IsActive());
}

TEST(StreamOperators, TakeUntilDisableCompletesWhenTheComponentIsDisabled) {
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Coin");
    int ticks = 0;
    int completed = 0;
    // Disabling the owner counts as a normal end here, so the completion callback runs. Destroying
    // the owner is different: the DestroyedOwner cases below expect no completion.
    Subscription flight =
        Observable::EveryUpdate().TakeUntilDisable(owner).Subscribe([&] { ++ticks; }, [&] { ++completed; });
    tw.Step(2);
    owner.SetEnabled(false);
    // This frame runs with the owner disabled and must add no tick, so ticks stays at the 2 from
    // before.
    tw.Step();
    owner.SetEnabled(true); // re-enabling does not bring it back
    tw.Step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(flight.IsActive());
}

// The timer is due at frame 30 (0.5 s at 60 frames a second) and the object goes inactive after
// frame 10. The 60 further frames pass the due time, so a timer that was still alive would show up
// in fired.
TEST(StreamOperators, TakeUntilDisableEndsWithoutATickWhenTheObjectIsDeactivated) {
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Enemy");
    int fired = 0;
    Subscription hide = Observable::Timer(0.5f).TakeUntilDisable(owner).Subscribe([&] { ++fired; });
    tw.Step(10);
    owner.GetGameObject().SetActive(false);
    tw.Step(60);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(hide.IsActive());
    // Ending the chain at its lower end must also take the timer out of the FlowSystem, not merely
    // mute its callback.
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).TimerCount(), 0u);
}

// The owner is already inactive when the chain is subscribed, so no later disable will come to end
// it. The chain has to look at the owner's present state as well as wait for a change.
TEST(StreamOperators, TakeUntilDisableOnAnInactiveOwnerNeverDelivers) {
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Off");
    owner.GetGameObject().SetActive(false);
    int ticks = 0;
    Subscription sub = Observable::EveryUpdate().TakeUntilDisable(owner).Subscribe([&] { ++ticks; });
    tw.Step(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(sub.IsActive());
}

TEST(StreamOperators, TakeUntilDestroySurvivesDisableButNotDestroy) {
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Panel");
    Subject<> shown;
    int calls = 0;
    Subscription sub = shown.AsStream().TakeUntilDestroy(owner).Subscribe([&] { ++calls; });
    // Deactivation is not an end for TakeUntilDestroy, so the push that follows is still
    // delivered.
    owner.GetGameObject().SetActive(false);
    shown.OnNext();
    EXPECT_EQ(calls, 1);
    tw.GetWorld().Destroy(owner.GetGameObject());
    // Destroy takes effect with the frame, so a step is needed before the next push can show that
    // the chain is gone.
    tw.Step();
    shown.OnNext();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sub.IsActive());
    EXPECT_EQ(shown.ObserverCount(), 0u);
}

TEST(StreamOperators, DelayShiftsEachValueOnItsClock) {
    test::TestWorld tw;
    // Only the game clock is scaled. The two chains share a subject and a delay length and differ
    // just in the clock they wait on.
    tw.GetWorld().Clock().timeScale = 2.0f;
    Subject<int> hits;
    std::vector<std::pair<int, int64_t>> game; // value, frame it arrived
    std::vector<std::pair<int, int64_t>> real;
    Subscription g =
        hits.AsStream().Delay(0.5f).Subscribe([&](int v) { game.emplace_back(v, Time::FrameCount()); });
    Subscription r = hits.AsStream().Delay(0.5f, TimeMode::Real).Subscribe([&](int v) {
        real.emplace_back(v, Time::FrameCount());
    });
    // This value is pushed at frame count 0 and the next at 5. With 15 frames of delay on the game
    // clock they arrive at 15 and 20; with 30 on the real clock, at 30 and 35. Each value has its
    // own wait, so the second does not restart the first.
    hits.OnNext(1); // before frame 1
    tw.Step(5);
    hits.OnNext(2); // after frame 5
    tw.Step(60);
    // Game time runs twice as fast: 0.5 s is 15 frames, 30 of real time.
    EXPECT_EQ(game, (std::vector<std::pair<int, int64_t>>{{1, 15}, {2, 20}}));
    EXPECT_EQ(real, (std::vector<std::pair<int, int64_t>>{{1, 30}, {2, 35}}));
}

TEST(StreamOperators, DelayedPerFrameStreamStartsLateAndStopsWithItsOwner) {
    // A broken brick tumbles freely for a while, then flies every frame until it is disabled.
    test::TestWorld tw;
    Owner& piece = tw.Add<Owner>("Piece");
    std::vector<int64_t> frames;
    // The order matters: TakeUntilDisable sits below Delay, so it also cuts off ticks that Delay
    // is still holding. The delay is 6 frames, so the ticks of frames 1, 2 and 3 arrive in frames
    // 7, 8 and 9.
    Subscription fly = Observable::EveryUpdate().Delay(0.1f).TakeUntilDisable(piece).Subscribe(
        [&] { frames.push_back(Time::FrameCount()); });
    tw.Step(9);
    piece.GetGameObject().SetActive(false);
    // The ticks of frames 4 to 9 were still waiting when the piece went inactive. The first would
    // be due in frame 10, inside these five frames, and must not arrive.
    tw.Step(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{7, 8, 9})); // tick of frame 1 arrives at 0.1 s: frame 7
}

TEST(StreamOperators, DelayFrameWaitsWholeFrames) {
    test::TestWorld tw;
    Subject<> fired;
    int64_t arrived = -1;
    // A value pushed after frame 3 counts from 3, so a wait of two frames delivers it in frame 5.
    // The count does not depend on how long the frames are.
    Subscription sub = fired.AsStream().DelayFrame(2).Subscribe([&] { arrived = Time::FrameCount(); });
    tw.Step(3);
    fired.OnNext(); // between frames 3 and 4
    tw.Step(5);
    EXPECT_EQ(arrived, 5);
}

TEST(StreamOperators, TakePassesNThenCompletes) {
    test::TestWorld tw;
    std::vector<int64_t> frames;
    bool completed = false;
    // Pour objects: start after 0.5 s, one every 0.2 s, three in all.
    Subscription pour =
        Observable::Timer(0.5f, 0.2f)
            .Take(3)
            .Subscribe([&] { frames.push_back(Time::FrameCount()); }, [&] { completed = true; });
    // The first tick comes after 30 frames and the period is 12, which gives 30, 42 and 54. A
    // fourth tick would fall in frame 66, well inside the 120 frames, so the list also proves that
    // Take stopped the source.
    tw.Step(120);
    EXPECT_EQ(frames, (std::vector<int64_t>{30, 42, 54}));
    EXPECT_TRUE(completed);
    // A repeating timer has no end of its own. Take must remove it upstream after the third value,
    // or it would go on ticking for nobody.
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).TimerCount(), 0u);
}

TEST(StreamOperators, CompletionWaitsForDelayedValues) {
    test::TestWorld tw;
    std::vector<std::string> seen;
    // The timer ticks and completes in frame 6, but its value leaves Delay in frame 12. Delay has
    // to hold back the completion too, otherwise "done" would come before the tick or cut it off.
    Subscription sub = Observable::Timer(0.1f).Delay(0.1f).Subscribe(
        [&] { seen.push_back("tick " + std::to_string(Time::FrameCount())); },
        [&] { seen.push_back("done"); });
    tw.Step(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"tick 12", "done"}));
}

TEST(StreamOperators, RecipeKeptInAVariableMakesIndependentSubscriptions) {
    test::TestWorld tw;
    // A Stream only describes the chain; nothing runs until Subscribe. Take returns a new recipe
    // and leaves this one as it was, which is why it can be const and used twice.
    const Stream<Unit> every = Observable::EveryUpdate();
    int a = 0;
    int b = 0;
    Subscription first = every.Take(2).Subscribe([&] { ++a; });
    Subscription second = every.Subscribe([&] { ++b; });
    tw.Step(4);
    // The first subscription ends itself after two ticks, and the second goes on to 4 because each
    // Subscribe has its own run of the source.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

namespace {

// Counts what reached the callbacks. It lives in the test body rather than in the owner, so a
// callback that comes after the owner's death can still be counted.
struct Heard {
    int next = 0;
    int completed = 0;
};

// One row of the table: how to build the chain, and what to do to the source after the owner has
// gone. The members are plain function pointers, so the lambdas in the table must not capture
// anything.
struct DestroyedOwnerCase {
    const char* name;
    // The callbacks capture heard by reference and outlive this call, so it must refer to an
    // object that lives as long as the returned subscription.
    Subscription (*subscribe)(Subject<>& events, Owner& owner, Heard& heard);
    /// What the source does once the owner has gone.
    void (*afterDestroy)(Subject<>& events);
};

// GoogleTest finds this by argument lookup and uses it to print the parameter by name instead of
// as raw bytes. It must stay in the same namespace as the struct.
void PrintTo(const DestroyedOwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class DestroyedOwner : public ::testing::TestWithParam<DestroyedOwnerCase> {};

// For the rows where the danger is already on its way, such as a delayed value, and the source
// need not do anything more.
void Nothing(Subject<>&) {}

} // namespace

TEST_P(DestroyedOwner, HearsNothingOnceItIsGone) {
    const DestroyedOwnerCase c = GetParam();
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Owner");
    Subject<> events;
    Heard heard;
    Subscription sub = c.subscribe(events, owner, heard);
    // In the rows that delay this event by 0.5 s it is due around frame 30, so it is still held
    // when the owner is destroyed after frame 10.
    events.OnNext();
    tw.Step(10);
    tw.GetWorld().Destroy(owner.GetGameObject());
    tw.Step(); // the owner still runs in the frame its Destroy was asked for
    // Read after the frame of the destruction, because a per-frame stream may still tick in that
    // frame. Read any earlier, that last allowed tick would count as a failure.
    const int heardBefore = heard.next;
    c.afterDestroy(events);
    // Long enough for anything held by a 0.5 s delay to come due.
    tw.Step(60);
    EXPECT_EQ(heard.next, heardBefore) << "a value reached the destroyed owner";
    // Zero in every row, including those with TakeUntilDisable: an end caused by destruction is
    // silent, since the completion callback may belong to the dead owner.
    EXPECT_EQ(heard.completed, 0) << "the completion reached the destroyed owner";
    EXPECT_FALSE(sub.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DestroyedOwner,
    ::testing::Values(DestroyedOwnerCase{"DestroyThenDelay",
                                         [](Subject<>& e, Owner& o, Heard& h) {
                                             // The value has already passed TakeUntilDestroy when
                                             // the owner dies and sits in the Delay below it.
                                             // Cutting the source alone would not be enough; the
                                             // held value has to be dropped as well.
                                             return e.AsStream().TakeUntilDestroy(o).Delay(0.5f).Subscribe(
                                                 [&h] { ++h.next; }, [&h] { ++h.completed; });
                                         },
                                         Nothing},
                      DestroyedOwnerCase{
                          "TimerDestroyThenDelay",
                          [](Subject<>&, Owner& o, Heard& h) {
                              // The timer fires and completes in frame 6, so by the time of the
                              // destruction Delay holds both a value and a completion. Both must
                              // be dropped.
                              return Observable::Timer(0.1f).TakeUntilDestroy(o).Delay(0.5f).Subscribe(
                                  [&h] { ++h.next; }, [&h] { ++h.completed; });
                          },
                          Nothing},
                      DestroyedOwnerCase{"DestroyThenSourceCompletes",
                                         [](Subject<>& e, Owner& o, Heard& h) {
                                             // Nothing is delayed here. The subject completes
                                             // after the owner has gone, and that completion must
                                             // find no one listening.
                                             return e.AsStream().TakeUntilDestroy(o).Subscribe(
                                                 [&h] { ++h.next; }, [&h] { ++h.completed; });
                                         },
                                         [](Subject<>& e) { e.OnCompleted(); }},
                      DestroyedOwnerCase{"DisableOnEveryUpdate",
                                         [](Subject<>&, Owner& o, Heard& h) {
                                             return Observable::EveryUpdate().TakeUntilDisable(o).Subscribe(
                                                 [&h] { ++h.next; }, [&h] { ++h.completed; });
                                         },
                                         Nothing},
                      DestroyedOwnerCase{"DisableThenSourcePushes",
                                         [](Subject<>& e, Owner& o, Heard& h) {
                                             return e.AsStream().TakeUntilDisable(o).Subscribe(
                                                 [&h] { ++h.next; }, [&h] { ++h.completed; });
                                         },
                                         [](Subject<>& e) { e.OnNext(); }},
                      DestroyedOwnerCase{"DisableThenDelay",
                                         [](Subject<>& e, Owner& o, Heard& h) {
                                             // The same held value as in the first row, but the
                                             // chain is cut by the disable that comes with
                                             // destruction. It must drop the value and keep quiet
                                             // about completing.
                                             return e.AsStream().TakeUntilDisable(o).Delay(0.5f).Subscribe(
                                                 [&h] { ++h.next; }, [&h] { ++h.completed; });
                                         },
                                         Nothing}),
    [](const ::testing::TestParamInfo<DestroyedOwnerCase>& info) { return std::string(info.param.name); });
