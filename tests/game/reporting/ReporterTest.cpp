// What the reporters hand to the analytics client over whole runs.
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/reporting/AnalyticsClient.h"
#include "tests/game/GameFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using engine::test::TestWorld;
using game::AnalyticsClient;

// Registers the four reporters by name. Each test calls this before LoadLevels, so the entries
// exist when the scene's handler names one of them.
void AddReporters(TestWorld& tw) {
    tw.AddContentFile("assets/Reporters.json", R"([
        {"type": "TavrinReporter", "name": "TavrinReporter"},
        {"type": "CorvaneReporter", "name": "CorvaneReporter"},
        {"type": "QuessaReporter", "name": "QuessaReporter"},
        {"type": "OvexReporter", "name": "OvexReporter"}])");
}

// The name is spliced into the JSON unescaped, so it must hold no quote or backslash, and it has
// to match a "name" in Reporters.json.
std::string Handler(const std::string& reporter) {
    return R"({"name": "AnalyticsHandler", "components": [{"type": "AnalyticsHandler", "reporter": ")" + reporter +
           R"("}]})";
}

/// The queued events, as (event, level or progression name, status) lines.
std::vector<std::string> Queued(TestWorld& tw) {
    std::vector<game::AnalyticsQueue::Entry> entries;
    // The longest run in these tests queues six entries, far below the 100 passed here, so the
    // lists compared are complete.
    tw.GetWorld().Service<AnalyticsClient>().Queue().Peek(100, entries);
    std::vector<std::string> lines;
    for (const auto& e : entries) {
        const auto j = nlohmann::json::parse(e.body);
        // The two kinds of body carry different fields: a progression has status and progression
        // strings, the others an integer level. j is const, so operator[] must not be given an
        // absent key; each branch reads just the fields of its own kind.
        if (j["event"] == "Progression")
            lines.push_back(j["service"].get<std::string>() + " Progression " + j["status"].get<std::string>() +
                            " " + j["progression"].get<std::string>());
        else
            lines.push_back(j["service"].get<std::string>() + " " + j["event"].get<std::string>() + " " +
                            std::to_string(j["level"].get<int>()));
    }
    return lines;
}

TEST(TavrinReporter, AWonRunReportsTheLevelJustPlayedAndTheNextRunTheFollowingOne) {
    TestWorld tw;
    gametest::AddCoreAssets(tw);
    AddReporters(tw);
    // The reported number comes from this pref, not from the {4} given to LoadLevels, which is why
    // the two differ.
    engine::Prefs::SetInt(game::LevelManager::VirtualLevelKey, 5);
    ASSERT_TRUE(gametest::LoadLevels(tw, {4}, Handler("TavrinReporter")));
    tw.Step();
    EXPECT_TRUE(tw.GetWorld().Service<AnalyticsClient>().IsInitialised());
    game::GameManager::Instance()->StartGame();
    game::GameManager::Instance()->WinGame();
    // The pref already reads 6 here, yet the completion expected below still carries 5. A reporter
    // that read the pref after the win would report the wrong level.
    EXPECT_EQ(engine::Prefs::GetInt(game::LevelManager::VirtualLevelKey), 6) << "the progression moved on";
    // The second run starts from a fresh load of the scene. The queue belongs to the world's
    // service and outlives the load, so the list below holds both runs.
    tw.GetWorld().LoadScene("Game");
    tw.Step();
    game::GameManager::Instance()->StartGame();
    // The vectors are compared whole, so order counts as well: for each step of the run the
    // publisher event comes before the game-analytics one.
    EXPECT_EQ(Queued(tw), (std::vector<std::string>{
                              "publisher LevelStarted 5",
                              "game-analytics Progression Start Level5",
                              "publisher LevelCompleted 5",
                              "game-analytics Progression Complete Level5",
                              "publisher LevelStarted 6",
                              "game-analytics Progression Start Level6",
                          }));
}

TEST(TavrinReporter, ALostRunIsReportedAsFailed) {
    TestWorld tw;
    gametest::AddCoreAssets(tw);
    AddReporters(tw);
    engine::Prefs::SetInt(game::LevelManager::VirtualLevelKey, 3);
    ASSERT_TRUE(gametest::LoadLevels(tw, {4}, Handler("TavrinReporter")));
    tw.Step();
    game::GameManager::Instance()->StartGame();
    game::GameManager::Instance()->LoseGame();
    // A loss closes the level with LevelFailed and a Fail status in place of the completed pair,
    // under the same number 3 it was started with.
    EXPECT_EQ(Queued(tw), (std::vector<std::string>{
                              "publisher LevelStarted 3",
                              "game-analytics Progression Start Level3",
                              "publisher LevelFailed 3",
                              "game-analytics Progression Fail Level3",
                          }));
}

// The parameter is the reporter's name, passed straight to Handler.
class EmptyReporter : public testing::TestWithParam<const char*> {};

TEST_P(EmptyReporter, ARunSendsNothing) {
    TestWorld tw;
    gametest::AddCoreAssets(tw);
    AddReporters(tw);
    ASSERT_TRUE(gametest::LoadLevels(tw, {4}, Handler(GetParam())));
    tw.Step();
    game::GameManager::Instance()->StartGame();
    game::GameManager::Instance()->WinGame();
    // One more step after the win gives anything deferred to the next frame the chance to reach
    // the queue before it is counted.
    tw.Step();
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    EXPECT_EQ(client.Queued(), 0);
    // With these reporters the client is not even initialised, whereas TavrinReporter has it
    // initialised after the first step, before the run starts.
    EXPECT_FALSE(client.IsInitialised());
}

INSTANTIATE_TEST_SUITE_P(Publishers, EmptyReporter,
                         testing::Values("CorvaneReporter", "QuessaReporter", "OvexReporter"));

} // namespace
