// The balance report: the figures read back from a child's output, their spread, the level list of
// a content folder, and the whole report of a two-level content folder.
#include "app/Report.h"
#include "app/ReportPage.h"
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using app::ReportMetric;

// Tests the balance report from its parts up to a whole run. Made-up child output goes through
// `app::ParseReportOutput`, the figures of several runs through `app::Spread`, and hand-written
// scenes through `app::ReadReportLevels`; the page and the command line are checked next. The last
// test runs the real game on a copied content folder with two levels and reads back both the JSON
// and the page. Figures can be empty, which keeps a run that gave no figure apart from one that
// gave zero.
std::string Dump(int activeSoldiers, double collected = 0, double current = 0) {
    nlohmann::json d;
    // This clock differs from the level timer's 42 below, so a parser that reads the wrong one is
    // caught.
    d["gameTime"] = 50.5;
    d["state"]["SoldierManager"]["activeSoldiers"] = activeSoldiers;
    d["state"]["Currency"] = {{"CollectedCurrency", collected}, {"CurrentCurrency", current}};
    d["state"]["LevelTimer"]["seconds"] = 42;
    d["state"]["FinishManager"]["rowsDestroyed"] = 3;
    d["state"]["Plinko"] = {{"plinkoObjectCounter", 5}, {"rewardCounter", 2}};
    // `dump()` without an indent keeps the JSON on one line, so the whole state follows the DUMP
    // mark on a single line of output.
    return "DUMP " + d.dump() + "\n";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ReportOutput, ReadsTheFiguresOfAWonRun) {
    // 9 soldiers on the track before the line do not count; the minigames past it grow the squad
    // to 6 before the wall uses it up.
    const std::string out = "EVENT LevelLoaded\n" + Dump(9) + "EVENT GateEnter\nEVENT GateEnter\n" + Dump(2) +
                            "EVENT ReachedFinish\n" + Dump(1) + "EVENT GateEnter\n" + Dump(6) + Dump(0) +
                            "EVENT GameWon\n" + Dump(0, 300, 120);
    app::ReportRunResult r;
    r.exitCode = 0;
    app::ParseReportOutput(out, r);
    EXPECT_TRUE(r.won);
    // Gates count on both sides of the finish: two before it and one after.
    EXPECT_EQ(r.Figure(ReportMetric::Gates), 3);
    EXPECT_EQ(r.Figure(ReportMetric::SoldiersAtFinish), 6);
    EXPECT_EQ(r.Figure(ReportMetric::Seconds), 42) << "the level timer, not the game clock";
    EXPECT_EQ(r.Figure(ReportMetric::MoneyEarned), 300);
    // Spent is what was collected less what is left: 300 - 120 = 180.
    EXPECT_EQ(r.Figure(ReportMetric::MoneySpent), 180);
    EXPECT_EQ(r.Figure(ReportMetric::RowsDestroyed), 3);
    EXPECT_EQ(r.Figure(ReportMetric::PlinkoObjects), 5);
    EXPECT_EQ(r.Figure(ReportMetric::PlinkoRewards), 2);
    EXPECT_TRUE(r.problem.empty()) << r.problem;
}

// Covers two kinds of incomplete run: one with a bad exit status despite a GameWon event, and one
// that exits cleanly but whose only dump cannot be parsed. Figures that can still be counted are
// kept.
TEST(ReportOutput, AFailedOrShortRunLeavesWhatItDidNotGiveEmpty) {
    app::ReportRunResult crashed;
    crashed.exitCode = 1;
    app::ParseReportOutput("EVENT GateEnter\nEVENT GameWon\n" + Dump(4), crashed);
    EXPECT_FALSE(crashed.won) << "a run that did not exit cleanly is not a win";
    // The dump shows 4 soldiers, but no ReachedFinish comes before it, so the figure stays empty
    // instead of becoming 4 or 0.
    EXPECT_FALSE(crashed.Figure(ReportMetric::SoldiersAtFinish)) << "it never reached the finish";
    EXPECT_EQ(crashed.Figure(ReportMetric::Gates), 1);

    app::ReportRunResult silent;
    silent.exitCode = 0;
    app::ParseReportOutput("EVENT GateEnter\nDUMP {not json\n", silent);
    EXPECT_FALSE(silent.won);
    EXPECT_FALSE(silent.Figure(ReportMetric::Seconds));
    // An unreadable dump must leave a reason in `problem`, even though the exit status is 0.
    EXPECT_NE(silent.problem.find("state dump"), std::string::npos) << silent.problem;
}

// `values` has one entry per run, and an empty one is a run without the figure. `count` is the
// number of runs that did give it.
struct SpreadCase {
    std::vector<std::optional<double>> values;
    double min, median, max;
    int count;
};

TEST(ReportSpread, MinMedianMaxOverTheRunsThatGaveTheFigure) {
    // The inputs are unsorted on purpose of the check: 4, 1, 2, 10 sorts to 1, 2, 4, 10, and with
    // an even count the median is the mean of the middle two, (2 + 4) / 2 = 3. With no figures at
    // all, the spread is all zeros and only `count` tells that apart from real zeros.
    const SpreadCase cases[] = {
        {{5.0, 1.0, 3.0}, 1, 3, 5, 3},
        {{4.0, 1.0, 2.0, 10.0}, 1, 3, 10, 4},
        {{std::nullopt, 7.0, std::nullopt}, 7, 7, 7, 1},
        {{std::nullopt}, 0, 0, 0, 0},
    };
    for (const SpreadCase& c : cases) {
        std::vector<app::ReportRunResult> runs(c.values.size());
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i].figures[static_cast<size_t>(ReportMetric::Gates)] = c.values[i];
        const app::ReportSpread s = app::Spread(runs, ReportMetric::Gates);
        EXPECT_EQ(s.count, c.count);
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
}

// An extension is replaced whatever its length, and a name without one gains ".json"; the folder
// is kept.
TEST(ReportJsonPath, SitsBesideThePage) {
    EXPECT_EQ(app::ReportJsonPath("/tmp/r/report.html"), "/tmp/r/report.json");
    EXPECT_EQ(app::ReportJsonPath("page.htm"), "page.json");
    EXPECT_EQ(app::ReportJsonPath("report"), "report.json");
}

// Each test writes its own scene with `Scene` and then calls `Read`, which fills `levels` on
// success or `error` on failure.
class ReportLevels : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(root + "/scenes"); }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Scene(const std::string& text) { apptest::WriteText(root + "/scenes/Game.json", text); }
    bool Read() { return app::ReadReportLevels(root, "Game", levels, error); }

    // Member initialisers run before `SetUp`, so the folder name is ready when the scenes folder
    // is made in it.
    std::string root = apptest::TempDir("reportlevels");
    std::vector<app::ReportLevel> levels;
    std::string error;
};

// Only levels/b has a file, so only it has a proper name. `index` starts again at 0 in each era,
// while `virtualLevel` counts from 1 across them: levels/c is index 0 of era 1 but virtual level
// 3.
TEST_F(ReportLevels, NumbersTheLevelsAcrossTheEras) {
    std::filesystem::create_directories(root + "/levels");
    apptest::WriteText(root + "/levels/b.json", R"({"name": "Bee"})");
    Scene(R"([{"name": "Root", "children": [{"name": "L", "components": [{"type": "LevelManager",
             "ages": [{"levels": ["levels/a", "levels/b"]}, {"levels": ["levels/c"]}]}]}]}])");
    ASSERT_TRUE(Read()) << error;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].name, "Bee");
    EXPECT_EQ(levels[0].name, "levels/a") << "a template that cannot be read is named by its path";
    EXPECT_EQ(levels[2].era, 1);
    EXPECT_EQ(levels[2].index, 0);
    EXPECT_EQ(levels[2].virtualLevel, 3);
}

// The cases overwrite the same file in turn. Each error must name the file and the exact place: in
// ["a", 3] the number is the second entry, hence levels[1]. The scene's root may be an array or a
// single object, and both forms appear here.
TEST_F(ReportLevels, BadScenesAreNamedWithThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"([{"name": "Root"}])", "no LevelManager"},
        {R"({"components": [{"type": "LevelManager", "ages": [{"levels": ["a", 3]}]}]})",
         "ages[0].levels[1]"},
        {R"({"components": [{"type": "LevelManager", "ages": [{}]}]})", "ages[0] has no \"levels\""},
        {R"({"components": [{"type": "LevelManager", "ages": []}]})", "lists no level"},
    };
    for (const auto& [text, why] : cases) {
        Scene(text);
        EXPECT_FALSE(Read()) << text;
        EXPECT_NE(error.find("Game.json"), std::string::npos) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    // A missing file gets its own message, unlike the empty file in the first case, which is read
    // but is not valid JSON.
    std::filesystem::remove(root + "/scenes/Game.json");
    EXPECT_FALSE(Read());
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(ReportPage, EscapesNamesAndLabelsEveryChartsAxes) {
    app::ReportLevelResult level;
    level.level = {0, 0, 1, "<Odd & Level>"};
    level.runs.resize(1);
    level.runs[0].problem = "exit status 1: <boom>";
    const std::string html = app::ReportHtml({level}, 1, "/c");
    // The raw name must be absent as well as the escaped one present, since a page could hold
    // both.
    EXPECT_EQ(html.find("<Odd"), std::string::npos);
    EXPECT_NE(html.find("&lt;Odd &amp; Level&gt;"), std::string::npos);
    EXPECT_NE(html.find("&lt;boom&gt;"), std::string::npos) << "a failed run says why on the page";
    size_t charts = 0, axisTitles = 0;
    for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1))
        ++charts;
    for (size_t at = html.find("class=\"axis-title\""); at != std::string::npos;
         at = html.find("class=\"axis-title\"", at + 1))
        ++axisTitles;
    EXPECT_EQ(charts, 3u);
    // Two titles for each chart, one per axis: 3 charts give 6.
    EXPECT_EQ(axisTitles, 2 * charts);
}

// Bad arguments end the program with status 2, and a bad count is quoted back as it was typed.
TEST(ReportCommandLine, RunsNeedsAReportAndAPositiveCount) {
    const std::pair<const char*, const char*> cases[] = {
        {"--runs 2", "pass --report"},
        {"--report /tmp/x.html --runs 0", "--runs \"0\""},
        {"--report /tmp/x.html --runs many", "--runs \"many\""},
    };
    for (const auto& [arguments, why] : cases) {
        const apptest::GameRun run = apptest::RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    }
}

// The real game: a copy of the content whose level list holds two levels, one an era.
TEST(ReportRun, TheReportOfATwoLevelContentFolderHoldsThoseTwoLevelsWithTheirFigures) {
    const std::string dir = apptest::TempDir("report");
    const std::string content = dir + "/content";
    std::filesystem::copy(GAME_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    nlohmann::json scene = nlohmann::json::parse(ReadText(content + "/scenes/Game.json"));
    bool replaced = false;
    // A lambda cannot refer to itself by name, so it receives itself as `self` to walk the whole
    // tree.
    const auto edit = [&](auto& self, nlohmann::json& node) -> void {
        // `value` throws on anything but an object, so `is_object` has to be tested first.
        if (node.is_object() && node.value("type", "") == "LevelManager") {
            node["ages"] =
                R"([{"levels": ["levels/era0/level02"]}, {"levels": ["levels/era1/level01"]}])"_json;
            replaced = true;
        }
        if (node.is_structured())
            for (auto& child : node)
                self(self, child);
    };
    edit(edit, scene);
    // Without the replacement the report would cover the full level list, and the checks below
    // would fail for a less obvious reason.
    ASSERT_TRUE(replaced);
    apptest::WriteText(content + "/scenes/Game.json", scene.dump());

    const apptest::GameRun run =
        apptest::RunGame("--report " + dir + "/r.html --runs 2 --content " + content);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two levels with two runs each make 4 runs.
    EXPECT_NE(run.err.find("4/4"), std::string::npos) << "the progress bar reaches the end: " << run.err;
    const nlohmann::json report = nlohmann::json::parse(ReadText(dir + "/r.json"));
    ASSERT_EQ(report["levels"].size(), 2u);
    const char* names[] = {"Era0Level02", "Era1Level01"};
    for (int i = 0; i < 2; ++i) {
        const nlohmann::json& level = report["levels"][i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(level["name"], names[i]);
        EXPECT_EQ(level["era"], i);
        // The level number goes on across the eras, so the first level of the second era is 2.
        EXPECT_EQ(level["level"], i + 1);
        EXPECT_EQ(level["won"], 2);
        ASSERT_EQ(level["runs"].size(), 2u);
        // Runs of one level need different seeds; with equal ones the second run would add nothing
        // to the spread.
        EXPECT_NE(level["runs"][0]["seed"], level["runs"][1]["seed"]);
        for (const nlohmann::json& r : level["runs"]) {
            EXPECT_GT(r["seconds"].get<double>(), 10);
            EXPECT_GT(r["moneyEarned"].get<double>(), 0);
            EXPECT_EQ(r["moneySpent"], 0) << "the bot buys nothing";
            EXPECT_GE(r["soldiersAtFinish"].get<double>(), 1);
            EXPECT_GT(r["gates"].get<double>(), 0);
            // A figure that no dump gave would not be a number here, so this checks that it was
            // found, whatever its value.
            EXPECT_TRUE(r["rowsDestroyed"].is_number()) << "a level with a finish wall";
            EXPECT_TRUE(r["plinkoRewards"].is_number());
        }
        const nlohmann::json& time = level["summary"]["seconds"];
        EXPECT_LE(time["min"], time["median"]);
        EXPECT_LE(time["median"], time["max"]);
    }
    const std::string html = ReadText(dir + "/r.html");
    for (const char* name : names)
        EXPECT_NE(html.find(name), std::string::npos) << name;
    // The page sums up the runs in words, and this must agree with the 2 wins checked in the JSON.
    EXPECT_NE(html.find("won 2 of 2"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
