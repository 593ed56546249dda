// The start-up log switch: after the first scene has loaded, a plain windowed run turns the log off
// (saying so first); runs that keep their logs, and worlds without run options, never do.
#include "engine/core/RunOptions.h"
#include "engine/log/Log.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// The log switch is process-wide: every test leaves it on.
class LogController : public testing::Test {
protected:
    void TearDown() override { engine::Log::SetEnabled(true); }
    static constexpr const char* Scene = R"({"name": "Game", "children": [{"name": "A"}]})";
};

} // namespace

TEST_F(LogController, APlainWindowedRunSwitchesTheLogOffAfterTheFirstSceneOnly) {
    engine::test::TestWorld tw;
    tw.GetWorld().Service<engine::RunOptions>().keepLogs = false;
    game::LogController::Install(tw.GetWorld());
    game::LogController::Install(tw.GetWorld()); // a second call arms nothing more
    engine::Log::Info("before the scene");
    EXPECT_TRUE(engine::Log::IsEnabled()) << "nothing before the first scene";

    ASSERT_TRUE(tw.LoadSceneJson(Scene, "Game"));
    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Info, "Setting up logs"), 1);
    engine::Log::Error("after the switch");
    EXPECT_FALSE(tw.Logs().Contains("after the switch"));
    EXPECT_TRUE(tw.GetWorld().Service<game::LogController>().HasRun());

    engine::Log::SetEnabled(true); // a later scene does not decide again
    ASSERT_TRUE(tw.LoadSceneJson(Scene, "Game"));
    EXPECT_TRUE(engine::Log::IsEnabled());
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Info, "Setting up logs"), 1);
}

TEST_F(LogController, RunsThatKeepTheirLogsAndWorldsWithoutRunOptionsKeepThem) {
    for (const bool withOptions : {true, false}) {
        engine::test::TestWorld tw;
        if (withOptions) tw.GetWorld().Service<engine::RunOptions>().keepLogs = true;
        game::LogController::Install(tw.GetWorld());
        ASSERT_TRUE(tw.LoadSceneJson(Scene, "Game"));
        EXPECT_TRUE(engine::Log::IsEnabled()) << (withOptions ? "keepLogs" : "no RunOptions");
        EXPECT_FALSE(tw.Logs().Contains("Setting up logs"));
    }
}

TEST_F(LogController, SetupLoggingSaysSoThenSilencesEveryLevel) {
    engine::test::TestWorld tw;
    game::LogController::SetupLogging();
    engine::Log::Warning("w");
    engine::Log::Error("e");
    ASSERT_EQ(tw.Logs().Lines().size(), 1u);
    EXPECT_EQ(tw.Logs().Lines()[0].text, "Setting up logs");
}
