// A run through an era gate, played by a script on the shipped content: the squad runs the last level
// of the first era straight through its era gate, the run ends on the era panel, and the panel's
// "EraNextButton" leads into the next era's first real level.
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// The era-gate level of the first era is its eighth template.
constexpr const char* EraGateLevel = "--pref-int LevelIndexKey=7";

std::ptrdiff_t IndexOf(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) - events.begin();
}

} // namespace

TEST(EraPanelScript, AWonRunThroughAnEraGateEndsOnTheEraPanelAndClicksIntoTheNextEra) {
    const std::string dir = apptest::TempDir("erapanel");
    // One tap starts the run; the squad runs on its own. A minute of game time is well past the gate
    // (it stands at the end of the track), the panel's second and its three seconds for the button.
    apptest::WriteText(dir + "/s.txt",
                       "frames 3\ndown 270 700\nup\nwait 60\ndump\nclick EraNextButton\nwait 1\ndump\n");
    const apptest::GameRun run = apptest::RunGame("--headless --seed 5 --trace-events " + std::string(EraGateLevel) +
                                                  " --script " + dir + "/s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::vector<nlohmann::json> dumps = apptest::Dumps(run.out);
    const std::vector<std::string> events = apptest::Events(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;

    ASSERT_LT(IndexOf(events, "NextYear"), IndexOf(events, "GameWon")) << "won through the gate";
    EXPECT_EQ(IndexOf(events, "ReachedFinish"), static_cast<std::ptrdiff_t>(events.size()))
        << "an era-gate level has no finish";

    const nlohmann::json& onPanel = dumps[0]["state"];
    EXPECT_EQ(onPanel["UIManager"]["currentPanel"], "Year") << onPanel.dump();
    EXPECT_EQ(onPanel["YearPanel"]["year"], 1);
    EXPECT_EQ(onPanel["YearPanel"]["unlockedCards"], 2) << "the first era's card and the new one";
    EXPECT_EQ(onPanel["YearPanel"]["nextButton"], true);
    EXPECT_EQ(dumps[0]["prefs"]["_YEAR"], 1);

    const nlohmann::json& after = dumps[1]["state"];
    EXPECT_EQ(after["UIManager"]["currentPanel"], "Main") << "the new era starts on its menu";
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelLoaded"), 2) << run.out;
    EXPECT_EQ(after["LevelManager"]["era"], 1);
    EXPECT_EQ(after["LevelManager"]["levelIndex"], 3) << "a new era starts at its fourth template";
    EXPECT_NE(after["LevelManager"]["currentLevelName"].get<std::string>().find("Era1"), std::string::npos)
        << after["LevelManager"].dump();
    EXPECT_FALSE(after.contains("YearPanel")) << "the era panel is gone";
}
