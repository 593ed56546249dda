// The game binary's command line: every bad option or file ends with a clear message and status 2.
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

#include <filesystem>

using apptest::RunGame;

namespace {

struct BadArguments {
    const char* arguments;
    const char* message; // part of what the game prints on stderr
};

void PrintTo(const BadArguments& b, std::ostream* os) {
    *os << '"' << b.arguments << '"';
}

class GameBadArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(GameBadArguments, ExitTwoWithMessage) {
    ASSERT_TRUE(std::filesystem::exists(apptest::GameBinary())) << apptest::GameBinary() << " is not built";
    const apptest::GameRun run = RunGame(std::string("--headless --frames 1 ") + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, GameBadArguments,
    ::testing::Values(BadArguments{"--no-such-option", "--no-such-option"},
                      BadArguments{"--levels -1", "--levels"}, BadArguments{"--frames many", "--frames"},
                      BadArguments{"--seed x", "--seed"}, BadArguments{"--log-level loud", "--log-level"},
                      BadArguments{"--pref-int Sound", "--pref-int \"Sound\": expected KEY=N"},
                      BadArguments{"--pref-int Sound=on", "--pref-int \"Sound=on\""},
                      BadArguments{"--pref-float =1.5", "--pref-float \"=1.5\""},
                      BadArguments{"--script /no/such/script.txt", "/no/such/script.txt"},
                      BadArguments{"--content /no/such/folder", "/no/such/folder"},
                      BadArguments{"--scene NoSuchScene", "scenes/NoSuchScene.json"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) {
        return apptest::ParamName(info.param.arguments, info.index);
    });

TEST(GameCommandLine, BadScriptLineStopsBeforeAnyFrameWithItsLine) {
    const std::string dir = apptest::TempDir("badscript");
    apptest::WriteText(dir + "/s.txt", "frames 5\n# fine so far\ndump\nteleport 3 4\n");
    const apptest::GameRun run = RunGame("--headless --script " + dir + "/s.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("s.txt:4: unknown command \"teleport\""), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("DUMP"), std::string::npos) << "the dump on line 3 must not run";
}

TEST(GameCommandLine, HelpListsEveryOption) {
    const apptest::GameRun run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--headless", "--autoplay", "--levels", "--script", "--dump-state", "--trace-events",
          "--screenshot", "--frames", "--validate-content", "--content", "--data-dir", "--seed",
          "--log-level", "--scene", "--pref-int", "--pref-float", "--pref-string"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

} // namespace
