// --autoplay --levels N against the real game: the bot wins levels one after the other on its own; a
// run that stops before N levels were won is a failed run that says where it stopped; N levels won
// end it cleanly.
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

namespace {

struct EarlyStop {
    const char* arguments; // besides --headless --autoplay --levels 2
    const char* script;    // empty: none
    const char* why;       // part of the message
};

void PrintTo(const EarlyStop& e, std::ostream* os) {
    *os << '"' << e.arguments << '"';
}

class AutoplayEarlyStop : public ::testing::TestWithParam<EarlyStop> {};

TEST_P(AutoplayEarlyStop, ExitsOneNamingTheLevelAndTheEra) {
    const EarlyStop& c = GetParam();
    const std::string dir = apptest::TempDir("autoplaystop");
    std::string arguments = "--headless --autoplay --levels 2 --seed 5 --pref-int VirtualLevelKey=7 "
                            "--pref-int _YEAR=1 --dump-state " +
                            std::string(c.arguments);
    if (*c.script) {
        apptest::WriteText(dir + "/s.txt", c.script);
        arguments += " --script " + dir + "/s.txt";
    }
    const apptest::GameRun run = apptest::RunGame(arguments);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("level 7"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("era 1 (Bow)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("0 of 2 levels won"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    // The level's own name too, as the state dump reports it.
    const std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    ASSERT_FALSE(dumps.empty()) << run.out;
    const std::string name = dumps.back()["state"]["LevelManager"]["currentLevelName"];
    ASSERT_FALSE(name.empty());
    EXPECT_NE(run.err.find("\"" + name + "\""), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Stops, AutoplayEarlyStop,
                         ::testing::Values(EarlyStop{"--frames 90", "", "frame limit"},
                                           EarlyStop{"", "frames 60\nlose\nframes 30\n", "the run was lost"}),
                         [](const ::testing::TestParamInfo<EarlyStop>& info) {
                             return apptest::ParamName(info.param.why, info.index);
                         });

TEST(AutoplayRun, EndsCleanlyOnceItsLevelsAreWon) {
    const std::string dir = apptest::TempDir("autoplaywon");
    // The script wins the level the bot started, long before the bot gets there.
    apptest::WriteText(dir + "/s.txt", "frames 90\nwin\nframes 600\n");
    const apptest::GameRun run =
        apptest::RunGame("--headless --autoplay --levels 1 --seed 5 --dump-state --script " + dir + "/s.txt");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(dumps[0]["frame"], 91) << "the run ends after the frame of the win, not at the script's end";
    EXPECT_EQ(dumps[0]["prefs"]["VirtualLevelKey"], 2);
}

TEST(AutoplayRun, WinsThreeLevelsInARowThroughTheFinishOrAnEraGate) {
    const std::string dir = apptest::TempDir("autoplaythree");
    const apptest::GameRun run = apptest::RunGame("--headless --autoplay --levels 3 --seed 1 --trace-events "
                                                  "--dump-state --data-dir " +
                                                  dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int won = 0;
    int loaded = 0;
    bool reachedEnd = false; // the finish line, or an era gate, since the last win
    for (const std::string& event : apptest::Events(run.out)) {
        if (event == "LevelLoaded") {
            ++loaded;
            reachedEnd = false;
        } else if (event == "ReachedFinish" || event == "NextYear") {
            reachedEnd = true;
        } else if (event == "GameWon") {
            ++won;
            EXPECT_TRUE(reachedEnd) << "win " << won << " came without the finish or an era gate";
            reachedEnd = false;
        }
    }
    EXPECT_EQ(won, 3);
    EXPECT_EQ(loaded, 3) << "each win is followed by the next level, and the run ends on the third win";
    const std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(dumps[0]["prefs"]["VirtualLevelKey"], 4) << "three levels stored as won";
}

} // namespace
