// The autoplay bot: it presses once a level has been seen, sweeps while holding, and stops the run
// once it has won the levels it was asked to play.
#include "app/Autoplay.h"
#include "engine/core/RunOptions.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A level scene with the game's bus, which the bot listens to.
constexpr const char* LevelScene =
    R"({"children": [{"name": "Track"}, {"name": "Bus", "components": [{"type": "EventManager"}]}]})";

// The bus is looked up on each call, so an event raised after a reload goes to the new scene's
// bus. ASSERT_NE leaves only this helper when no bus is loaded; the calling test goes on with the
// failure recorded.
void Raise(game::GameEvent event) {
    game::EventManager* bus = game::EventManager::Instance();
    ASSERT_NE(bus, nullptr);
    bus->RaiseEvent(event);
}

TEST(Autoplay, PressesAfterALookThenSweeps) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Level.json", LevelScene);
    tw.GetWorld().LoadScene("Level");
    app::Autoplay bot(tw.GetWorld(), 1);
    auto& input = tw.GetWorld().Service<TouchInput>();

    // The two advances bracket the moment of the press: the first ends 0.1 s before LookSeconds,
    // the second 0.1 s after it, which leaves room for rounding to whole steps.
    tw.Advance(static_cast<float>(app::Autoplay::LookSeconds) - 0.1f);
    EXPECT_EQ(input.FindFinger(0), nullptr) << "the bot looks at the level before it presses";
    tw.Advance(0.2f);
    const Finger* finger = input.FindFinger(0);
    ASSERT_NE(finger, nullptr);
    // The start position is copied out as a number, because the finger is looked up afresh after
    // the next advance.
    const float firstX = finger->screenPosition.x;
    tw.Advance(static_cast<float>(app::Autoplay::SweepSeconds) / 4);
    ASSERT_NE(input.FindFinger(0), nullptr) << "the finger stays down while it steers";
    EXPECT_GT(input.FindFinger(0)->screenPosition.x, firstX + 100.0f)
        << "a quarter sweep goes well to one side";
}

TEST(Autoplay, StopsAfterItsLevelsAreWonOnWhicheverBusIsLoaded) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Level.json", LevelScene);
    tw.GetWorld().LoadScene("Level");
    app::Autoplay bot(tw.GetWorld(), 2);
    auto& options = tw.GetWorld().Service<RunOptions>();
    Raise(game::GameEvent::GameWon);
    EXPECT_FALSE(options.QuitRequested()) << "one of two levels won";

    tw.GetWorld().LoadScene("Level"); // a restart is no level won
    tw.Step();
    // The count includes the level that was already there when the bot was built, so one reload
    // makes 2 loaded while the wins stay at 1.
    EXPECT_EQ(bot.LevelsLoaded(), 2);
    EXPECT_FALSE(options.QuitRequested());
    Raise(game::GameEvent::GameWon);
    EXPECT_EQ(bot.LevelsWon(), 2) << "the new scene's bus is heard, the old one's win counted once";
    EXPECT_TRUE(bot.Done());
    EXPECT_TRUE(options.QuitRequested());
    EXPECT_EQ(options.ExitCode(), 0);
}

TEST(Autoplay, ALostRunStopsUnfinishedAndSaysWhereItWas) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Level.json", LevelScene);
    // These values come back in Where() below: 12 as the level and 3 as the era.
    Prefs::SetInt("VirtualLevelKey", 12);
    Prefs::SetInt("_YEAR", 3);
    tw.GetWorld().LoadScene("Level");
    app::Autoplay bot(tw.GetWorld(), 5);
    Raise(game::GameEvent::GameLost);
    auto& options = tw.GetWorld().Service<RunOptions>();
    // A loss ends the run as well, but four further levels don't matter then: Done() stays false
    // and the exit status is UnfinishedExit instead of 0.
    EXPECT_TRUE(bot.Lost());
    EXPECT_FALSE(bot.Done());
    EXPECT_TRUE(options.QuitRequested());
    EXPECT_EQ(options.ExitCode(), app::Autoplay::UnfinishedExit);
    EXPECT_EQ(bot.Where(), "level 12 in era 3 (Gun)");
}

} // namespace
