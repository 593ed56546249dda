// The panels through the game's own scripts: `lose` leaves the fail panel on screen and its
// "RestartButton" plays the level again; `win` leads to the success panel, whose "NextLevelButton"
// moves on to the next level.
//
// The runs use a copy of the content whose main scene holds the interface root (templates/ui/Panels)
// in place of the bare main menu, wired as the shipped scene is to be; once the shipped scene holds
// the interface root, the copy is the shipped content as it stands.
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The content folder for the runs, made once per test program and removed when it ends.
struct ContentCopy {
    std::string folder;
    std::string root;
    ContentCopy() : folder(apptest::TempDir("panelcontent")), root(folder + "/content") {
        fs::copy(std::string(GAME_SOURCE_DIR) + "/content", root, fs::copy_options::recursive);
        const std::string scene = root + "/scenes/Game.json";
        nlohmann::json game = nlohmann::json::parse(std::ifstream(scene));
        bool hasPanels = false;
        for (const nlohmann::json& child : game["children"])
            hasPanels = hasPanels || child.value("template", "") == "templates/ui/Panels";
        if (!hasPanels)
            for (nlohmann::json& child : game["children"])
                if (child.value("template", "") == "templates/ui/MainMenu")
                    child = {{"template", "templates/ui/Panels"},
                             {"overrides",
                              {{"StaticPanel/components/StaticPanel/currencyPopupRoot",
                                "../Canvas/MoneyCounter"}}}};
        std::ofstream(scene) << game.dump(2);
    }
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const std::string& PanelContent() {
    static const ContentCopy copy;
    return copy.root;
}

struct PanelRun {
    apptest::GameRun run;
    std::vector<nlohmann::json> dumps;
    std::vector<std::string> events;
};

PanelRun Play(const std::string& name, const std::string& script) {
    const std::string dir = apptest::TempDir(name);
    apptest::WriteText(dir + "/s.txt", script);
    PanelRun r;
    r.run = apptest::RunGame("--headless --seed 5 --trace-events --content " + PanelContent() + " --script " +
                             dir + "/s.txt");
    r.dumps = apptest::Dumps(r.run.out);
    r.events = apptest::Events(r.run.out);
    return r;
}

std::string Panel(const nlohmann::json& dump) {
    return dump["state"]["UIManager"]["currentPanel"].get<std::string>();
}

} // namespace

TEST(PanelScript, LoseShowsTheFailPanelAndItsRestartButtonPlaysTheLevelAgain) {
    const PanelRun r =
        Play("panellose", "frames 3\nlose\nframes 2\ndump\nclick RestartButton\nwait 1\ndump\n");
    ASSERT_EQ(r.run.exitCode, 0) << r.run.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.run.out;
    EXPECT_EQ(Panel(r.dumps[0]), "Fail");
    EXPECT_EQ(Panel(r.dumps[1]), "Main") << "the level starts again on its menu";
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "LevelLoaded"), 2) << r.run.out;
    EXPECT_FALSE(r.dumps[1]["prefs"].contains("VirtualLevelKey")) << "a lost run moves no level on";
}

TEST(PanelScript, WinShowsTheSuccessPanelAndItsNextLevelButtonMovesOn) {
    const PanelRun r =
        Play("panelwin", "frames 3\nwin\nwait 1.2\ndump\nclick NextLevelButton\nwait 1\ndump\n");
    ASSERT_EQ(r.run.exitCode, 0) << r.run.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.run.out;
    EXPECT_EQ(Panel(r.dumps[0]), "Success");
    EXPECT_EQ(Panel(r.dumps[1]), "Main");
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "LevelLoaded"), 2) << r.run.out;
    EXPECT_EQ(r.dumps[1]["prefs"]["VirtualLevelKey"], 2) << r.dumps[1]["prefs"].dump();
}
