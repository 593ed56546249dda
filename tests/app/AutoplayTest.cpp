// The autoplay bot: it presses once a level has been seen, sweeps while holding, and stops the run
// after the levels it was asked to play.
#include "app/Autoplay.h"
#include "engine/core/RunOptions.h"
#include "engine/input/TouchInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Autoplay, PressesAfterALookThenSweepsAndStopsAfterItsLevels) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Level.json", R"({"children": [{"name": "Track"}]})");
    tw.GetWorld().LoadScene("Level");
    app::Autoplay bot(tw.GetWorld(), 1);
    auto& input = tw.GetWorld().Service<TouchInput>();

    tw.Advance(static_cast<float>(app::Autoplay::LookSeconds) - 0.1f);
    EXPECT_EQ(input.FindFinger(0), nullptr) << "the bot looks at the level before it presses";
    tw.Advance(0.2f);
    const Finger* finger = input.FindFinger(0);
    ASSERT_NE(finger, nullptr);
    const float firstX = finger->screenPosition.x;
    tw.Advance(static_cast<float>(app::Autoplay::SweepSeconds) / 4);
    ASSERT_NE(input.FindFinger(0), nullptr) << "the finger stays down while it steers";
    EXPECT_GT(input.FindFinger(0)->screenPosition.x, firstX + 100.0f)
        << "a quarter sweep goes well to one side";

    auto& options = tw.GetWorld().Service<RunOptions>();
    EXPECT_FALSE(options.QuitRequested());
    tw.GetWorld().LoadScene("Level"); // the next level: one has been played
    tw.Step();
    EXPECT_EQ(bot.LevelsLoaded(), 2);
    EXPECT_TRUE(options.QuitRequested());
    EXPECT_EQ(options.ExitCode(), 0);
}
