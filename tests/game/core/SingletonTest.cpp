// The two singleton lookups the managers are reached through, and their messages.
#include "game/core/Core.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SingletonAsset, AMissingAssetIsReportedAndYieldsNone) {
    test::TestWorld tw;
    // The lookup runs first because it is the lookup itself that writes the log line checked next.
    EXPECT_EQ(game::GameConfig::Instance(), nullptr);
    EXPECT_TRUE(
        tw.Logs().Contains("Something is wrong. Can't find the object - game::GameConfig. Make sure it's on "
                           "the Resources folder."));
}

TEST(SingletonAsset, DuplicatesAreReportedAndTheFirstIsKeptForTheRun) {
    test::TestWorld tw;
    tw.AddContentFile("assets/a.json", R"({"type": "Currency", "name": "First", "multiplier": 2})");
    tw.AddContentFile("assets/b.json", R"({"type": "Currency", "name": "Second"})");
    // Both files hold a Currency, so this first lookup has to choose, and it keeps the one from
    // a.json.
    game::Currency* wallet = game::Currency::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->GetName(), "First");
    EXPECT_EQ(game::Currency::Instance(), wallet);
    // Two lookups have run by now, so a count of 1 shows that the second one did not report the
    // duplicate again.
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error,
                              "You have more than 1 object of type - game::Currency. Choosing first."),
              1);
}

TEST(SceneSingleton, IsSilentWhenMissingAndFindsTheNewSceneAfterAReload) {
    test::TestWorld tw;
    // No scene is loaded yet, so the result is null, and unlike the asset lookup this one logs no
    // error.
    EXPECT_EQ(game::EventManager::Instance(), nullptr);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error), 0);

    ASSERT_TRUE(gametest::LoadGame(tw, ""));
    game::EventManager* first = game::EventManager::Instance();
    ASSERT_NE(first, nullptr);
    tw.GetWorld().LoadScene("Game");
    game::EventManager* second = game::EventManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsOpen());
}
