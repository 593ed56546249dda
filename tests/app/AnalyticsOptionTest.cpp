// --analytics-endpoint and the dump's "Analytics" object, through the real game binary.
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>

namespace {

using apptest::RunGame;

TEST(AnalyticsOption, OnlyAnHttpOrHttpsUrlIsTaken) {
    for (const char* bad : {"ftp://127.0.0.1/", "127.0.0.1:8080", "\"\""}) {
        const apptest::GameRun run = RunGame(std::string("--headless --frames 1 --analytics-endpoint ") + bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("--analytics-endpoint"), std::string::npos) << run.err;
    }
    EXPECT_NE(RunGame("--help").out.find("--analytics-endpoint"), std::string::npos);
}

TEST(AnalyticsOption, TheDumpCountsTheQueueAndAnUnreachableEndpointNeverStopsTheRun) {
    // Port 9 on the loopback address: nothing listens, the connection is refused at once.
    const apptest::GameRun run =
        RunGame("--headless --frames 5 --dump-state --analytics-endpoint http://127.0.0.1:9/");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = apptest::Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    const auto& analytics = dumps[0]["state"]["Analytics"];
    ASSERT_TRUE(analytics.is_object()) << dumps[0].dump();
    for (const char* key : {"queued", "sent", "failed"}) EXPECT_TRUE(analytics[key].is_number_integer()) << key;
}

} // namespace
