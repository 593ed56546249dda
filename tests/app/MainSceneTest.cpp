// A main scene that is missing, empty or holds nothing cannot start a run: the validator counts it as
// an error and a run stops before its first frame, both naming the file.
#include "tests/app/GameProcess.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Builds small content folders with a bad start scene and runs the game on them in two ways: as a
// validator and as a headless run. Both parameterised tests take the same table of cases and look
// for the same message, but expect it on different streams and with different exit codes. Two
// further tests cover a valid scene that uses a named layer, and a scene chosen on the command
// line.
struct BadMainScene {
    const char* what;
    std::optional<std::string> text; // scenes/Game.json; none: the file is missing
    const char* message;             // part of the report after the file's name
};

void PrintTo(const BadMainScene& b, std::ostream* os) {
    *os << b.what;
}

class GameBadMainScene : public ::testing::TestWithParam<BadMainScene> {
protected:
    /// A content folder of nothing but the scene under test, and a Showcase beside it that a run
    /// must not quietly pick instead.
    std::string MakeContent() {
        const std::string root = apptest::TempDir("mainscene") + "/content";
        std::filesystem::create_directories(root + "/scenes");
        apptest::WriteText(root + "/scenes/Showcase.json",
                           R"({"name": "Showcase", "children": [{"name": "Thing"}]})");
        // No text and empty text are different cases: `nullopt` writes no file, while "" writes a
        // file of zero bytes, and the expected messages differ.
        if (GetParam().text) apptest::WriteText(root + "/scenes/Game.json", *GetParam().text);
        return root;
    }
};

TEST_P(GameBadMainScene, ValidatorCountsItAsAnError) {
    const apptest::GameRun run = apptest::RunGame("--validate-content --content " + MakeContent());
    // Validation ends with 1 and reports on standard output; the headless run below ends with 2
    // and reports on standard error.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("error: content/scenes/Game.json: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
    // The summary line must not read zero errors, so the problem has to be counted as well as
    // printed.
    EXPECT_EQ(run.out.find(": 0 error(s)"), std::string::npos) << run.out;
}

TEST_P(GameBadMainScene, HeadlessRunStopsBeforeAnyFrame) {
    const apptest::GameRun run =
        apptest::RunGame("--headless --frames 3 --dump-state --content " + MakeContent());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("game: content/scenes/Game.json: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // `--dump-state` asks for a dump at exit, so its absence shows that the run stopped early.
    EXPECT_EQ(run.out.find("DUMP"), std::string::npos) << "no frame runs";
}

// A file of blanks must give the same message as an empty one, not the message for broken JSON.
INSTANTIATE_TEST_SUITE_P(
    Scenes, GameBadMainScene,
    ::testing::Values(BadMainScene{"empty file", "", "the file is empty"},
                      BadMainScene{"only blanks", " \n\t\n", "the file is empty"},
                      BadMainScene{"missing", std::nullopt, "there is no such file"},
                      BadMainScene{"no objects", R"({"name": "Game"})", "the scene holds no objects"},
                      BadMainScene{"broken JSON", R"({"name": "Game", "children": [)", "could not be read"}),
    [](const ::testing::TestParamInfo<BadMainScene>& info) {
        return apptest::ParamName(info.param.what, info.index);
    });

// "Gate" is entry 8 of the list, after "Default" and seven empty names. The scene refers to it by
// name, and the check asks for zero warnings too, so a complaint about the layer at either level
// fails the test.
TEST(GameMainScene, ValidatorKnowsTheLayersThePhysicsSettingsName) {
    const std::string root = apptest::TempDir("layers") + "/content";
    std::filesystem::create_directories(root + "/scenes");
    std::filesystem::create_directories(root + "/settings");
    apptest::WriteText(
        root + "/settings/Physics.json",
        R"({"type": "PhysicsSettings", "layers": ["Default", "", "", "", "", "", "", "", "Gate"]})");
    apptest::WriteText(root + "/scenes/Game.json",
                       R"({"name": "Game", "children": [{"name": "Gate", "layer": "Gate"}]})");
    const apptest::GameRun run = apptest::RunGame("--validate-content --content " + root);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(": 0 error(s), 0 warning(s)"), std::string::npos) << run.out;
}

// The folder holds no Game.json, so the run can only be judged by the scene it was given. The
// message starts with the option, which tells the user where the name came from.
TEST(GameMainScene, AnExplicitSceneIsCheckedLikeTheMainOne) {
    const std::string root = apptest::TempDir("explicitscene") + "/content";
    std::filesystem::create_directories(root + "/scenes");
    apptest::WriteText(root + "/scenes/Menu.json", "");
    const apptest::GameRun run = apptest::RunGame("--headless --frames 1 --scene Menu --content " + root);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("--scene Menu: content/scenes/Menu.json: the file is empty"), std::string::npos)
        << run.err;
}

} // namespace
