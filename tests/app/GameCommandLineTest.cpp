// The game binary's command line: every bad option or file ends with a clear message and status 2.
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

#include <filesystem>

using apptest::RunGame;

namespace {

// One command line and the text it must provoke. Both parameterised suites in this file use it; in
// GameFullOutput the arguments may hold the word SCRIPT, which the test replaces with a real path.
struct BadArguments {
    const char* arguments;
    const char* message; // part of what the game prints on stderr
};

// GoogleTest finds this by argument-dependent lookup and shows the arguments in its output;
// without it a failing case would be printed as raw bytes.
void PrintTo(const BadArguments& b, std::ostream* os) {
    *os << '"' << b.arguments << '"';
}

class GameBadArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(GameBadArguments, ExitTwoWithMessage) {
    // Checked first, so that a binary that was not built is reported as such and not as a wrong
    // exit status in every case.
    ASSERT_TRUE(std::filesystem::exists(apptest::GameBinary())) << apptest::GameBinary() << " is not built";
    // A second --frames would be refused on its own, hiding what is wrong with the case's value.
    const std::string arguments = GetParam().arguments;
    // Should the game wrongly accept an option, the run is still limited to one frame. "--seed x"
    // runs as "--headless --frames 1 --seed x", while "--frames many" is passed on without the
    // extra option.
    const std::string frames = arguments.find("--frames") == std::string::npos ? "--frames 1 " : "";
    const apptest::GameRun run = RunGame("--headless " + frames + arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    // The message is matched as a part of stderr, so other log lines around it do no harm.
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The arguments pass through a shell, so '' reaches the game as an empty argument. The two long
// numbers overflow at different widths: 99999999999 fits 64 bits but not 32, and the longer one
// does not fit 64 either. The nan and -inf cases are values that ordinary float parsing accepts,
// yet they must be refused.
INSTANTIATE_TEST_SUITE_P(
    Options, GameBadArguments,
    ::testing::Values(BadArguments{"--no-such-option", "--no-such-option"},
                      BadArguments{"--levels -1", "--levels"},
                      BadArguments{"--frames many", "--frames \"many\": expected a whole number"},
                      BadArguments{"--seed x", "--seed"}, BadArguments{"--log-level loud", "--log-level"},
                      BadArguments{"--pref-int Sound", "--pref-int \"Sound\": expected KEY=N"},
                      BadArguments{"--pref-int Sound=on", "--pref-int \"Sound=on\""},
                      BadArguments{"--pref-float =1.5", "--pref-float \"=1.5\""},
                      BadArguments{"--script /no/such/script.txt", "/no/such/script.txt"},
                      BadArguments{"--content /no/such/folder", "/no/such/folder"},
                      BadArguments{"--scene NoSuchScene", "scenes/NoSuchScene.json"},
                      BadArguments{"--frames 99999999999999999999999",
                                   "--frames \"99999999999999999999999\": expected a whole number"},
                      BadArguments{"--levels 99999999999",
                                   "--levels \"99999999999\": expected a whole number"},
                      BadArguments{"--seed -1", "--seed \"-1\": expected a whole number from 0"},
                      BadArguments{"--pref-float currency=nan", "--pref-float \"currency=nan\""},
                      BadArguments{"--pref-float currency=-inf", "--pref-float \"currency=-inf\""},
                      BadArguments{"--scene ../../x", "refused because it leaves the content folder"},
                      BadArguments{"--scene ''", "--scene \"\": expected a scene name"},
                      BadArguments{"--screenshot ''", "--screenshot \"\": expected a file name"},
                      BadArguments{"--screenshot /no/such/folder/shot.png",
                                   "--screenshot /no/such/folder/shot.png: cannot write the PNG"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) {
        // GoogleTest accepts only unique names made of letters, digits and underscores, so the raw
        // arguments cannot serve as names; the index goes along with them.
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

TEST(GameCommandLine, ScreenshotToAMissingFolderFailsAlikeFromTheOptionAndFromAScript) {
    const std::string dir = apptest::TempDir("shotfolder");
    apptest::WriteText(dir + "/s.txt", "frames 2\nscreenshot " + dir + "/no/such/shot.png\n");
    const apptest::GameRun fromScript = RunGame("--headless --script " + dir + "/s.txt");
    EXPECT_EQ(fromScript.exitCode, 2) << fromScript.err;
    // From a script the message starts with the file and line of the command; the part after it is
    // the same text the option's failure must contain below.
    EXPECT_NE(fromScript.err.find("s.txt:2: " + dir + "/no/such/shot.png: cannot write the PNG"),
              std::string::npos)
        << fromScript.err;
    const apptest::GameRun fromOption = RunGame("--headless --screenshot " + dir + "/no/such/shot.png");
    EXPECT_EQ(fromOption.exitCode, 2) << fromOption.err;
    EXPECT_NE(fromOption.err.find(dir + "/no/such/shot.png: cannot write the PNG"), std::string::npos)
        << fromOption.err;
}

// Opening /dev/full succeeds and only writing to it fails, so this error can't be found by looking
// at the path beforehand. It turns up while the script is running, and the dump after it shows
// whether the script really stopped.
TEST(GameCommandLine, ScriptScreenshotOntoAFullDeviceStopsWithItsLine) {
    const std::string dir = apptest::TempDir("shotfull");
    apptest::WriteText(dir + "/s.txt", "frames 2\nscreenshot /dev/full\ndump\n");
    const apptest::GameRun run = RunGame("--headless --script " + dir + "/s.txt");
    // Taking a screenshot needs an offscreen OpenGL context. This test comes before the checks, so
    // a machine without one skips the case instead of failing it.
    if (run.err.find("OpenGL is unavailable") != std::string::npos)
        GTEST_SKIP() << "offscreen OpenGL is not available on this machine: " << run.err;
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("s.txt:2: /dev/full: cannot write the PNG"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("DUMP"), std::string::npos) << "nothing after the failing line runs";
}

TEST(GameCommandLine, UnusableDataDirWarnsOnceAndTheRunGoesOnInMemory) {
    const std::string dir = apptest::TempDir("datadir");
    // A regular file stands where the path needs a folder, so "file/prefs" cannot be created
    // whatever rights the test runs with.
    apptest::WriteText(dir + "/file", "not a folder");
    const apptest::GameRun run =
        RunGame("--headless --frames 3 --dump-state --pref-int Sound=0 --data-dir " + dir + "/file/prefs");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const size_t warning = run.err.find("stay in memory");
    ASSERT_NE(warning, std::string::npos) << run.err;
    // The search resumes one character after the first hit and so finds only a second warning. The
    // ASSERT above is needed for this: npos + 1 would wrap to 0 and search from the start.
    EXPECT_EQ(run.err.find("stay in memory", warning + 1), std::string::npos) << "warned once: " << run.err;
    // The value given by --pref-int must still show up in the final dump, although it could not be
    // stored on disk.
    EXPECT_NE(run.out.find("\"Sound\":0"), std::string::npos) << run.out;
}

// Output that cannot be written is a failed run, whichever option or script line wrote it.
class GameFullOutput : public ::testing::TestWithParam<BadArguments> {};

// The game's standard output goes to /dev/full here, so run.out stays empty and only the exit
// status and stderr can be checked.
TEST_P(GameFullOutput, ExitTwoNamingWhatWrote) {
    const std::string dir = apptest::TempDir("fullout");
    apptest::WriteText(dir + "/s.txt", "frames 1\ndump\n");
    std::string arguments = GetParam().arguments;
    // The parameter table is built before the temporary folder exists, so it holds the six-letter
    // word SCRIPT in place of the path. The --dump-state case has no such word and passes through
    // unchanged.
    if (const size_t at = arguments.find("SCRIPT"); at != std::string::npos)
        arguments.replace(at, 6, dir + "/s.txt");
    const apptest::GameRun run = RunGame("--headless --frames 2 " + arguments, "/dev/full");
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Writers, GameFullOutput,
                         ::testing::Values(BadArguments{"--dump-state", "--dump-state: cannot write"},
                                           BadArguments{"--script SCRIPT", "s.txt:2: cannot write the dump"}),
                         [](const ::testing::TestParamInfo<BadArguments>& info) {
                             return apptest::ParamName(info.param.arguments, info.index);
                         });

// Help is a normal result: it goes to standard output with status 0. EXPECT lets the loop go on,
// so one run reports every option that is absent from the text.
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
