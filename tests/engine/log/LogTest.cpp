// The log's off switch (the game turns every message off once it has started) and its level filter.
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The switch and the level are global: every test leaves them as it found them.
struct LogSettings : ::testing::Test {
    // Runs even when an ASSERT has cut the test body short, so a failed test can't leave logging
    // off or the level raised for the tests after it.
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetLevel(LogLevel::Info);
    }
};
} // namespace

TEST_F(LogSettings, OffSilencesEveryLevelUntilSwitchedBackOn) {
    LogCapture capture;
    Log::Info("Setting up logs");
    Log::SetEnabled(false);
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    EXPECT_FALSE(Log::WouldLog(LogLevel::Error));
    // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
    // an empty list.
    ASSERT_EQ(capture.Lines().size(), 1u) << "the line before the switch is the last one";
    EXPECT_EQ(capture.Lines()[0].text, "Setting up logs");

    Log::SetEnabled(true);
    Log::Error("back");
    EXPECT_EQ(capture.Count(LogLevel::Error, "back"), 1);
}

TEST_F(LogSettings, TheLevelDropsLowerLines) {
    LogCapture capture;
    // The threshold is inclusive: with Warning set, the Warning line itself passes along with
    // Error, so two of the four lines below remain.
    Log::SetLevel(LogLevel::Warning);
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
}

TEST(LogLevelNames, ParseTheCommandLineForms) {
    const struct {
        const char* text;
        bool ok;
        LogLevel level;
    } cases[] = {{"debug", true, LogLevel::Debug},  {"info", true, LogLevel::Info},
                 {"warn", true, LogLevel::Warning}, {"warning", true, LogLevel::Warning},
                 {"error", true, LogLevel::Error},  {"off", true, LogLevel::Off},
                 {"INFO", false, LogLevel::Info},   {"", false, LogLevel::Info}};
    // Names match in lower case only, and an empty text is refused. For refused texts the level
    // column is filler: `out` is compared only when parsing succeeds.
    for (const auto& c : cases) {
        LogLevel out = LogLevel::Info;
        EXPECT_EQ(Log::ParseLevel(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.level) << c.text;
        }
    }
}
