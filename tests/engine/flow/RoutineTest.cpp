// Routines: waits, nesting, and when they stop.
#include "engine/flow/Flow.h"
#include "tests/engine/flow/FlowTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using flowtest::Owner;

namespace {

// Starts coroutines on an Owner component, steps the world frame by frame and compares how far
// they got. StartRoutine runs a body at once up to its first unfinished wait, and later Steps
// resume it. Note writes text and frame number into this list, which all the tests share and SetUp
// therefore clears. Forever counts its resumptions and Guard counts destroyed coroutine locals,
// which together show whether a stopped routine is really gone.
std::vector<std::string> trace;

void Note(const std::string& what) {
    trace.push_back(what + "@" + std::to_string(Time::FrameCount()));
}

Routine Waits() {
    Note("start");
    co_await NextFrame();
    Note("next");
    co_await Seconds(0.1f);
    Note("seconds");
    co_await RealSeconds(0.05f);
    Note("real");
    co_await EndOfFrame();
    Note("end");
}

struct EndOfFrameProbe : Component {
    void LateUpdate() override { Note("late"); }
};

// One step on either side of the wait, so a count shows whether a stopped routine got past it.
Routine Inner(int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine Outer(int& steps) {
    Note("outer");
    // The inner routine starts in the same frame, and its end resumes this one without costing a
    // further frame.
    co_await Inner(steps);
    Note("inner done");
    co_await Inner(steps);
    Note("outer done");
}

struct Guard {
    int* destroyed;
    // Runs when the coroutine's locals go, whether its body ended or its frame was destroyed at a
    // wait. The counter is held by pointer and must outlive the routine.
    ~Guard() { ++*destroyed; }
};

// The loop has no exit, so only a stop from outside destroys the guard. The first count comes at
// the start, before any Step.
Routine Forever(int& frames, int& destroyed) {
    Guard guard{&destroyed};
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

} // namespace

class RoutineTest : public testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    // Before the world: routines still running when the world goes write to them as they end.
    int frames = 0;
    int destroyed = 0;
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Owner");
};

TEST_F(RoutineTest, EachWaitResumesWhenDue) {
    RoutineHandle h = StartRoutine(owner, Waits());
    EXPECT_TRUE(IsRoutineRunning(owner, h));
    tw.Step(20);
    // next frame: 1; 0.1 s later: frame 7; 0.05 s of real time later: frame 10; its end of frame: 10.
    EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "next@1", "seconds@7", "real@10", "end@10"}));
    EXPECT_FALSE(IsRoutineRunning(owner, h));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    tw.Add<EndOfFrameProbe>("Probe");
    tw.Step();
    auto atEnd = []() -> Routine {
        co_await EndOfFrame();
        Note("end");
        // Already at the end of a frame, so this wait lasts until the end of the following one.
        co_await EndOfFrame();
        Note("end");
    };
    StartRoutine(owner, atEnd()); // between frames: the end of the next frame
    tw.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late@1", "late@2", "end@2", "late@3", "end@3"}));
}

TEST_F(RoutineTest, UntilChecksOncePerFrameAndPassesAtOnceWhenAlreadyTrue) {
    int n = 0;
    // State comes in as parameters and not as captures: a coroutine lambda's captures live in the
    // lambda object, while its parameters are kept in the coroutine's frame.
    auto waitFor = [](int& value) -> Routine {
        co_await Until([] { return true; });
        Note("at once");
        co_await Until([&] { return value >= 3; });
        Note("three");
    };
    StartRoutine(owner, waitFor(n));
    for (int i = 0; i < 5; ++i) {
        // Raised before the Step, so the value is 3 during frame 3 and the second wait passes
        // there.
        ++n;
        tw.Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"at once@0", "three@3"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    int steps = 0;
    StartRoutine(owner, Outer(steps));
    tw.Step(3);
    EXPECT_EQ(steps, 4);
    // The second inner routine starts in frame 1, as soon as the first has ended, so two one-frame
    // waits finish in frame 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer@0", "inner done@1", "outer done@2"}));
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(test::TestWorld&, Owner&);
    };
    const Case cases[] = {
        {"disable", [](test::TestWorld&, Owner& o) { o.SetEnabled(false); }},
        {"deactivate", [](test::TestWorld&, Owner& o) { o.GetGameObject().SetActive(false); }},
        {"destroy", [](test::TestWorld& w, Owner& o) { w.GetWorld().Destroy(o.GetGameObject()); }},
        // A pooled object handed back and taken out again within one frame starts afresh.
        {"deactivate and reactivate at once",
         [](test::TestWorld&, Owner& o) {
             o.GetGameObject().SetActive(false);
             o.GetGameObject().SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new owner for each case, because the previous one has been disabled, deactivated or
        // destroyed.
        Owner& o = tw.Add<Owner>(c.name);
        frames = 0;
        destroyed = 0;
        StartRoutine(o, Forever(frames, destroyed));
        tw.Step(2);
        c.end(tw, o);
        tw.Step(3);
        // One count at the start and two from the steps make three; the fourth is the allowance
        // for destroy.
        EXPECT_LE(frames, 4); // a destroyed object still runs in the frame its Destroy was asked for
        EXPECT_EQ(destroyed, 1) << "the routine's frame is destroyed with its locals";
    }
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineFromInsideTakesEffectAtItsNextWait) {
    RoutineHandle self;
    auto stopper = [](Owner& o, RoutineHandle& me, int& destroyedCount) -> Routine {
        Guard guard{&destroyedCount};
        // StartRoutine returns at this wait and only then is the caller's handle assigned, so the
        // handle may be used after it but not before.
        co_await NextFrame();
        Note("before stop");
        StopRoutine(o, me);
        Note("after stop");
        co_await NextFrame();
        Note("never");
    };
    self = StartRoutine(owner, stopper(owner, self, destroyed));
    tw.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before stop@1", "after stop@1"}));
    EXPECT_EQ(destroyed, 1);
    // The routine holds this handle by reference, so its own StopRoutine call cleared it.
    EXPECT_TRUE(self.IsNull());
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatOwnersRoutines) {
    Owner& other = tw.Add<Owner>("Other");
    int& mine = frames;
    int theirs = 0;
    StartRoutine(owner, Forever(mine, destroyed));
    StartRoutine(owner, Forever(mine, destroyed));
    RoutineHandle h = StartRoutine(other, Forever(theirs, destroyed));
    StopAllRoutines(owner);
    tw.Step(2);
    EXPECT_EQ(mine, 2); // each ran up to its first wait
    // One at the start and one in each of two steps: the other owner's routine was left alone.
    EXPECT_EQ(theirs, 3);
    EXPECT_EQ(destroyed, 2);
    // The counter is a local of this test while the world lives as long as the fixture, so the
    // routine that refers to it is ended here.
    StopRoutine(other, h);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerLogsAndDoesNotRun) {
    owner.GetGameObject().SetActive(false);
    RoutineHandle h = StartRoutine(owner, Forever(frames, destroyed));
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(destroyed, 0); // never began, so its locals never existed
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "is not active and enabled"), 1);
}

TEST_F(RoutineTest, StaleHandleStopsNothing) {
    auto once = []() -> Routine { co_await NextFrame(); };
    RoutineHandle old = StartRoutine(owner, once());
    tw.Step();
    RoutineHandle fresh = StartRoutine(owner, Forever(frames, destroyed)); // reuses the slot
    // With equal slots, the slot alone cannot tell the two handles apart; stopping through the old
    // one must leave the new routine running.
    EXPECT_EQ(old.slot, fresh.slot);
    StopRoutine(owner, old);
    tw.Step();
    EXPECT_TRUE(IsRoutineRunning(owner, fresh));
    EXPECT_EQ(frames, 2);
}

TEST_F(RoutineTest, FramesGoBackToThePoolEvenWhenStoppedInsideANestedRoutine) {
    // Compared with a starting count and not with zero, since blocks may already be in use.
    const int64_t before = detail::FramePool::BlocksInUse();
    int steps = 0;
    RoutineHandle outer = StartRoutine(owner, Outer(steps));
    RoutineHandle forever = StartRoutine(owner, Forever(frames, destroyed));
    EXPECT_GT(detail::FramePool::BlocksInUse(), before);
    tw.Step();
    StopRoutine(owner, outer); // waits inside its second inner routine
    StopRoutine(owner, forever);
    // Two steps from the first inner routine and one from the second, which is stopped at its
    // wait.
    EXPECT_EQ(steps, 3);
    // Checked before another Step: stopping returns the blocks at once, including the one of the
    // nested routine being awaited.
    EXPECT_EQ(detail::FramePool::BlocksInUse(), before);
    tw.Step();
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, UntilThatDeactivatesItsOwnerDoesNotResumeIt) {
    int after = 0;
    int checks = 0;
    auto waiting = [](Owner& o, int& checkCount, int& afterCount, int& destroyedCount) -> Routine {
        Guard guard{&destroyedCount};
        co_await Until([&] {
            // The first check happens at the start and the next two in frames 1 and 2. The count
            // stays at 3 although five frames run.
            if (++checkCount < 3) return false;
            o.GetGameObject().SetActive(false); // the condition hides the object it waits for
            return true;
        });
        ++afterCount;
    };
    StartRoutine(owner, waiting(owner, checks, after, destroyed));
    tw.Step(5);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(after, 0) << "the routine resumed while its owner was inactive";
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).Routines().Count(), 0u);
}

TEST_F(RoutineTest, UntilThatStopsItsOwnRoutineFinishesBeforeTheFrameGoes) {
    RoutineHandle self;
    int after = 0;
    bool localsAliveAfterStop = false;
    auto waiting = [](Owner& o, RoutineHandle& me, int& afterCount, int& destroyedCount,
                      bool& aliveAfterStop) -> Routine {
        // Tells the predicate whether the frame still exists: the count is 0 until the locals are
        // destroyed.
        Guard guard{&destroyedCount};
        int checks = 0;
        co_await Until([&] {
            if (++checks < 2) return false; // the first check runs inside the routine, at its wait
            // Reached on the second check, in the first Step, when the handle has been assigned.
            StopRoutine(o, me);
            // The predicate lives in the routine's frame: that frame must outlast this call.
            aliveAfterStop = destroyedCount == 0;
            return true;
        });
        ++afterCount;
    };
    self = StartRoutine(owner, waiting(owner, self, after, destroyed, localsAliveAfterStop));
    tw.Step(3);
    EXPECT_TRUE(localsAliveAfterStop);
    // The predicate returned true, but the stop takes precedence and the body does not go on.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(FlowSystem::Of(tw.GetWorld()).Routines().Count(), 0u);
}
