// Fingers as components see them: fed between frames, consistent within a frame.
#include "engine/input/Input.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The members are built in the order declared: the driver needs the world, and input refers to the
// driver's TouchInput. Keep that order.
struct InputFixture : ::testing::Test {
    test::TestWorld tw;
    test::TouchDriver touch{tw};
    TouchInput& input = touch.Input();
    // Points at fingers owned by the input, so the tests fill it again after each Step before
    // reading it.
    std::vector<const Finger*> admitted;
};

} // namespace

TEST_F(InputFixture, FedFingersArriveNextFrameWithDownAndUpFlags) {
    touch.Down({100, 200});
    EXPECT_TRUE(input.Fingers().empty()); // not before the next Input phase

    tw.Step();
    ASSERT_EQ(input.Fingers().size(), 1u);
    // Used only until the next Step. The later checks ask for Fingers() again because the list
    // changes from frame to frame.
    const Finger& f = input.Fingers()[0];
    EXPECT_TRUE(f.down);
    EXPECT_FALSE(f.up);
    EXPECT_EQ(f.ScreenDelta(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(f.age, 0.0f);

    touch.Move({110, 180});
    tw.Step();
    EXPECT_FALSE(input.Fingers()[0].down);
    EXPECT_EQ(input.Fingers()[0].ScreenDelta(), glm::vec2(10, -20));
    // The age was 0 in the frame the finger came down, so one frame later it is one sixtieth of a
    // second.
    EXPECT_NEAR(input.Fingers()[0].age, 1.0f / 60.0f, 1e-5f);

    tw.Step(); // no movement: the delta is of this frame only
    EXPECT_EQ(input.Fingers()[0].ScreenDelta(), glm::vec2(0, 0));

    touch.Up();
    tw.Step();
    ASSERT_EQ(input.Fingers().size(), 1u); // lifted this frame: still listed
    EXPECT_TRUE(input.Fingers()[0].up);
    tw.Step();
    EXPECT_TRUE(input.Fingers().empty());
}

// Unlike a key tap, which is spread over two frames, a touch that begins and ends between frames
// shows down and up together. Code that handles one flag must not assume that the other is clear.
TEST_F(InputFixture, DownAndUpBetweenTwoFramesShowsBothFlagsForOneFrame) {
    touch.Down({10, 10});
    touch.Up();
    tw.Step();
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_TRUE(input.Fingers()[0].down);
    EXPECT_TRUE(input.Fingers()[0].up);
    tw.Step();
    EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputFixture, FilterDropsFingersStartedOverTheInterfaceAndLiftedOnesUnlessAsked) {
    // The bottom 100 pixels are interface.
    input.SetOverGuiTest([](glm::vec2 p) { return p.y > 860.0f; });
    touch.Down({100, 900}, 0); // on the interface
    touch.Down({100, 100}, 1);
    touch.Down({200, 100}, 2);
    tw.Step();
    // The point is tested against the interface where the finger came down: y = 900 is past 860, y
    // = 100 is not.
    EXPECT_TRUE(input.FindFinger(0)->startedOverGui);
    EXPECT_FALSE(input.FindFinger(1)->startedOverGui);
    EXPECT_TRUE(input.IsPointOverGui({5, 950}));

    FingerFilter filter;
    // GetFingers replaces the contents of admitted, so the same vector can be passed again without
    // clearing it. By default it leaves out finger 0, which began on the interface.
    filter.GetFingers(input, admitted);
    ASSERT_EQ(admitted.size(), 2u);
    EXPECT_EQ(admitted[0]->index, 1);
    EXPECT_EQ(admitted[1]->index, 2);

    touch.Up(2);
    tw.Step();
    filter.GetFingers(input, admitted);
    EXPECT_EQ(admitted.size(), 1u);
    // Finger 2 was lifted in this frame and is still listed by the input, so the filter can bring
    // it back: 1 becomes 2. Letting in finger 0 as well then makes 3.
    filter.keepLifted = true;
    filter.GetFingers(input, admitted);
    EXPECT_EQ(admitted.size(), 2u);
    filter.ignoreStartedOverGui = false;
    filter.GetFingers(input, admitted);
    EXPECT_EQ(admitted.size(), 3u);

    // A finger that began elsewhere and moved onto the interface still counts.
    touch.Move({100, 950}, 1);
    tw.Step();
    FingerFilter().GetFingers(input, admitted);
    EXPECT_EQ(admitted.size(), 1u);
}

// The hit test is optional, and without one the answer is false for the point asked about.
TEST_F(InputFixture, WithoutAHitTestNothingIsOverTheInterface) {
    EXPECT_FALSE(input.IsPointOverGui({270, 480}));
}

TEST_F(InputFixture, AverageDeltaOfTheAdmittedFingers) {
    touch.Down({100, 100}, 0);
    touch.Down({300, 300}, 1);
    tw.Step();
    touch.Move({110, 100}, 0);
    touch.Move({330, 280}, 1);
    tw.Step();
    FingerFilter().GetFingers(input, admitted);
    // The deltas are (10, 0) and (30, -20), and their mean is (20, -10).
    EXPECT_EQ(AverageScreenDelta(admitted), glm::vec2(20, -10));
    admitted.clear();
    // No fingers gives a zero delta instead of a division by zero.
    EXPECT_EQ(AverageScreenDelta(admitted), glm::vec2(0, 0));
}

TEST_F(InputFixture, FingerDownSignalRunsOncePerFingerWithTheFrameState) {
    std::vector<int> seen;
    size_t fingersSeen = 0;
    // The connection is held for the whole test so that the handler stays attached.
    SignalConnection c = input.OnFingerDown().Connect([&](const Finger& f) {
        seen.push_back(f.index);
        fingersSeen = input.Fingers().size();
    });
    touch.Down({1, 1}, 3);
    touch.Down({2, 2}, 4);
    tw.Step();
    touch.Move({5, 5}, 3);
    tw.Step();
    // Finger 3 moves in the second frame and is not reported again: the signal is for the press
    // alone.
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    EXPECT_EQ(fingersSeen, 2u); // both fingers were in when the first handler ran
}

TEST_F(InputFixture, DragMovesTheFingerEvenly) {
    std::vector<glm::vec2> deltas;
    struct Watcher : Component {
        std::vector<glm::vec2>* out = nullptr;
        // Leaves out the frames of the press and the lift, so only the moves in between are
        // recorded.
        void Update() override {
            for (const Finger& f : TouchInput::Get().Fingers())
                if (!f.down && !f.up) out->push_back(f.ScreenDelta());
        }
    };
    tw.Add<Watcher>("Watcher").out = &deltas;
    // Drag steps the world itself, which is why the test has no Step of its own. 100 units over 4
    // frames gives 25 in each.
    touch.Drag({0, 0}, {100, 0}, 4);
    EXPECT_EQ(deltas, (std::vector<glm::vec2>(4, glm::vec2(25, 0))));
}
