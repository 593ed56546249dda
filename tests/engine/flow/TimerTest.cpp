// Frame and time sources: when they tick, on which clock.
#include "engine/flow/Flow.h"
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One clock setting and the frame in which a half-second wait must end. 0.5 s is 30 frames at
// scale 1 and 15 at scale 2; on the real clock the scale has no effect, not even a scale of 0.
struct ClockCase {
    const char* name;
    float timeScale;
    TimeMode mode;
    int64_t expectedFrame; // frame of the first tick of a 0.5 s timer at 60 frames a second; -1: never
};

class TimerClock : public testing::TestWithParam<ClockCase> {};

} // namespace

// Runs a Timer stream and a routine's WaitFor side by side, because both must end their wait in
// the same frame on the same clock.
TEST_P(TimerClock, HalfSecondTimerFiresOnItsClock) {
    const ClockCase& c = GetParam();
    test::TestWorld tw;
    tw.GetWorld().Clock().timeScale = c.timeScale;
    std::vector<int64_t> fired;
    Subscription timer =
        Observable::Timer(0.5f, c.mode).Subscribe([&] { fired.push_back(Time::FrameCount()); });
    int64_t routineFrame = -1;
    struct Owner : Component {};
    Owner& owner = tw.Add<Owner>("Owner");
    // The routine gets its data as parameters because a coroutine keeps its parameters across a
    // suspension, while captures would live in the lambda object. out refers to a local that has
    // to outlive the wait.
    auto wait = [](TimeMode mode, int64_t& out) -> Routine {
        co_await WaitFor(0.5f, mode);
        out = Time::FrameCount();
    };
    (void)StartRoutine(owner, wait(c.mode, routineFrame));
    tw.Step(90);
    // With a paused game clock the expected list is empty, and routineFrame keeps its starting
    // value of -1, which is also the row's value for no tick.
    const std::vector<int64_t> expected =
        c.expectedFrame < 0 ? std::vector<int64_t>{} : std::vector<int64_t>{c.expectedFrame};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(routineFrame, c.expectedFrame);
    // A timer that has fired is finished, and one on a paused clock is still waiting.
    EXPECT_EQ(timer.IsActive(), c.expectedFrame < 0);
}

INSTANTIATE_TEST_SUITE_P(Flow, TimerClock,
                         testing::Values(ClockCase{"GameScale1", 1.0f, TimeMode::Game, 30},
                                         ClockCase{"GameScale2", 2.0f, TimeMode::Game, 15},
                                         ClockCase{"GamePaused", 0.0f, TimeMode::Game, -1},
                                         ClockCase{"RealScale2", 2.0f, TimeMode::Real, 30},
                                         ClockCase{"RealPaused", 0.0f, TimeMode::Real, 30}),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Timer, FiresOnceThenCompletes) {
    test::TestWorld tw;
    int fired = 0;
    bool completed = false;
    Subscription timer = Observable::Timer(0.25f).Subscribe([&] { ++fired; }, [&] { completed = true; });
    // 0.25 s is 15 frames, so 14 must not be enough and the next one must be.
    tw.Step(14);
    EXPECT_EQ(fired, 0);
    tw.Step(1);
    EXPECT_EQ(fired, 1);
    tw.Step(60);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(timer.IsActive());
}

TEST(Timer, IntervalTicksEveryPeriodAndCatchesUpAfterALongFrame) {
    test::TestWorld tw;
    int ticks = 0;
    // A period is one and a half frames long. The remainder has to carry over from tick to tick;
    // starting each period afresh at a frame would give 30 ticks in the second instead of 40.
    Subscription drain = Observable::Interval(0.025f).Subscribe([&] { ++ticks; });
    tw.Step(60); // one second: forty periods
    EXPECT_EQ(ticks, 40);
    // The ticks owed are all delivered within the one frame, not merged into one.
    tw.Step(1, 0.25f); // a long frame owes ten ticks
    EXPECT_EQ(ticks, 50);
}

TEST(Timer, IntervalOfOneSecondCountsTheSecondsOfARun) {
    test::TestWorld tw;
    int seconds = 0;
    Subscription levelTimer = Observable::Interval(1.0f).Subscribe([&] { ++seconds; });
    // Three whole periods fit into 3.5 s. The half second left over gives no tick.
    tw.Advance(3.5f);
    EXPECT_EQ(seconds, 3);
    levelTimer.Dispose();
    tw.Advance(2.0f);
    EXPECT_EQ(seconds, 3);
    // Disposing the handle takes the timer out of the system as well as silencing it.
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).TimerCount(), 0u);
}

TEST(Timer, ReleasedTimerRunsOnByItselfAndFreesItsNode) {
    test::TestWorld tw;
    const int64_t before = detail::FramePool::BlocksInUse();
    int fired = 0;
    // Release gives up the handle without ending the timer, so nothing in the test can stop it any
    // more. It is due in frame 6 and has to free its own block when it completes.
    Observable::Timer(0.1f).Subscribe([&] { ++fired; }).Release();
    tw.Step(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(detail::FramePool::BlocksInUse(), before);
}

TEST(FrameSources, TickInTheirPhasesOfTheFrame) {
    test::TestWorld tw;
    test::CallbackRecorder::Journal journal(test::Noted::Loops);
    test::Calls& calls = journal.calls;
    tw.Add<test::CallbackRecorder>("R");
    Subscription fixed = Observable::EveryFixedUpdate().Subscribe([&] { calls.push_back("fixed"); });
    Subscription update = Observable::EveryUpdate().Subscribe([&] { calls.push_back("update"); });
    Subscription end = Observable::EveryEndOfFrame().Subscribe([&] { calls.push_back("end"); });
    tw.Step(1, 0.04f); // two fixed steps of 0.02 s
    // In each phase the component's callback comes before the stream's tick. The fixed pair
    // repeats for each fixed step, and the end-of-frame tick follows LateUpdate.
    EXPECT_EQ(calls, (test::Calls{"R.FixedUpdate", "fixed", "R.FixedUpdate", "fixed", "R.Update", "update",
                                  "R.LateUpdate", "end"}));
}

TEST(FrameSources, SubscribedDuringUpdateTicksThatSameFrame) {
    test::TestWorld tw;
    int ticks = 0;
    Subscription sub;
    struct Starter : Component {
        // Run once and then cleared, so the subscription is made in a single Update.
        std::function<void()> onUpdate;
        void Update() override {
            if (onUpdate) onUpdate();
            onUpdate = nullptr;
        }
    };
    // Frame streams tick after the components have updated, so one subscribed from an Update is
    // still in time for that frame's tick.
    tw.Add<Starter>("S").onUpdate = [&] { sub = Observable::EveryUpdate().Subscribe([&] { ++ticks; }); };
    tw.Step();
    EXPECT_EQ(ticks, 1);
}
