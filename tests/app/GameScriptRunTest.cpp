// Scripts against the real game: ending the run through the run state, raw bus events, bad event
// names, and the player's flags in the dump.
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct RunEnd {
    const char* command;
    std::vector<std::string> events; // what the command raised, in order
    bool ended;                      // the run state says the run is over
};

void PrintTo(const RunEnd& r, std::ostream* os) {
    *os << '"' << r.command << '"';
}

class GameScriptRunEnd : public ::testing::TestWithParam<RunEnd> {};

TEST_P(GameScriptRunEnd, RaisesItsEventsAndTheDumpShowsTheRunState) {
    const RunEnd& c = GetParam();
    const std::string dir = apptest::TempDir("runend");
    // A mark before the command, so the events of the level's start are left out; then a second ending
    // of each kind, which a run that already ended ignores.
    apptest::WriteText(dir + "/s.txt", "frames 3\nraise CapacityValueIncreased\n" + std::string(c.command) +
                                           "\nframes 1\ndump\nwin\nlose\nframes 1\n");
    const apptest::GameRun run =
        apptest::RunGame("--headless --seed 3 --trace-events --script " + dir + "/s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> events = apptest::Events(run.out);
    // The last one is the script's: the capacity bar raises it too, for its head start at the start.
    const auto mark = std::find(events.rbegin(), events.rend(), "CapacityValueIncreased");
    ASSERT_NE(mark, events.rend()) << run.out;
    events.erase(events.begin(), mark.base());
    std::vector<std::string> expected = c.events;
    if (!c.ended) expected.insert(expected.end(), {"GameWon", "GameEnd"}); // the script's later win
    EXPECT_EQ(events, expected) << run.out;

    std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(dumps[0]["state"]["GameManager"]["IsGameEnded"], c.ended) << dumps[0]["state"].dump();
    EXPECT_EQ(dumps[0]["state"]["GameManager"]["IsGameStarted"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GameScriptRunEnd,
    ::testing::Values(RunEnd{"win", {"GameWon", "GameEnd"}, true},
                      RunEnd{"lose", {"GameLost", "GameEnd"}, true},
                      // The raw bus event: the handlers hear it, the run state does not change.
                      RunEnd{"raise GameLost", {"GameLost"}, false}),
    [](const ::testing::TestParamInfo<RunEnd>& info) {
        return apptest::ParamName(info.param.command, info.index);
    });

TEST(GameScriptRun, RaiseOfAnUnknownEventStopsBeforeAnyFrameNamingTheLineAndTheEvents) {
    const std::string dir = apptest::TempDir("raisebad");
    apptest::WriteText(dir + "/s.txt", "frames 2\ndump\nraise GameWin\n");
    const apptest::GameRun run = apptest::RunGame("--headless --script " + dir + "/s.txt");
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("s.txt:3: unknown game event \"GameWin\""), std::string::npos) << run.err;
    for (const char* name : {"GameStart", "GameWon", "PlinkoStarted"})
        EXPECT_NE(run.err.find(name), std::string::npos) << "the valid names are listed: " << run.err;
    EXPECT_EQ(run.out.find("DUMP"), std::string::npos) << "the dump on line 2 must not run";
}

TEST(GameScriptRun, DumpShowsThePlayersFlagsBesideItsMovement) {
    const std::string dir = apptest::TempDir("playerdump");
    // A press on the track, outside the interface, starts the run.
    apptest::WriteText(dir + "/s.txt", "frames 3\ndump\ndown 270 420\nframes 2\nup\nframes 1\ndump\n");
    const apptest::GameRun run = apptest::RunGame("--headless --seed 4 --script " + dir + "/s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    nlohmann::json& before = dumps[0]["state"]["Player"];
    EXPECT_EQ(before["IsGameStarted"], false) << before.dump();
    EXPECT_EQ(before["isObstacleHit"], false);
    EXPECT_TRUE(before["position"].is_array()) << "the movement's fields stay: " << before.dump();
    EXPECT_EQ(dumps[1]["state"]["Player"]["IsGameStarted"], true) << dumps[1]["state"]["Player"].dump();
}

} // namespace
