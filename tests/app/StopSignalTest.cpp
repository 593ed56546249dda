// Stop signals: the first asks for a clean stop at the end of the frame, a second one or a frame that
// overruns the grace ends the process at once with 128 + the signal.
#include "app/StopSignal.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The handlers start a watchdog thread, and the test program may already hold SDL's threads: each
// case runs in a freshly started copy of the program rather than a bare fork.
class StopSignalDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/// A frame that takes far longer than any grace in these tests.
void LongFrame() {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
}

TEST_F(StopSignalDeathTest, FirstSignalOnlyAsksForAStop) {
    EXPECT_EXIT(
        {
            app::StopSignal::Install();
            std::raise(SIGTERM);
            _exit(app::StopSignal::Requested() && app::StopSignal::Number() == SIGTERM ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST_F(StopSignalDeathTest, SecondSignalEndsAtOnceWithItsStatus) {
    EXPECT_EXIT(
        {
            app::StopSignal::Install();
            std::raise(SIGTERM);
            std::raise(SIGINT);
            LongFrame();
            _exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGINT), "a second stop signal");
}

TEST_F(StopSignalDeathTest, FrameOverrunningTheGraceEndsTheProcess) {
    EXPECT_EXIT(
        {
            app::StopSignal::Install(0.2);
            std::raise(SIGTERM);
            LongFrame();
            _exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "did not end within the grace period");
}

} // namespace
