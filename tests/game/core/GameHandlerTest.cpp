// The first touch outside the interface starts the run, once per loaded level.
#include "engine/input/TouchInput.h"
#include "game/core/Core.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameEvent;

TEST(GameHandler, TouchesOnTheInterfaceDoNotStartTheRunAndOnlyTheFirstOtherTouchDoes) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    test::TouchDriver touch(tw);
    // The left strip of the screen stands for a button.
    touch.Input().SetOverGuiTest([](glm::vec2 p) { return p.x < 100.0f; });
    ASSERT_TRUE(
        gametest::LoadLevels(tw, {5}, R"({"name": "GameHandler", "components": [{"type": "GameHandler"}]})"));
    int starts = 0;
    game::EventManager::Instance()->SubscribeEvent(GameEvent::GameStart, [&] { ++starts; });

    touch.Tap({50, 500});
    touch.Down({60, 500});
    touch.Up();
    tw.Step();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(game::GameManager::Instance()->IsGameStarted());

    // A tap shorter than a frame: down and up reach the same frame.
    touch.Down({300, 500});
    touch.Up();
    tw.Step();
    EXPECT_EQ(starts, 1);
    touch.Tap({320, 500});
    touch.Drag({300, 500}, {400, 500}, 5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(game::GameManager::Instance()->IsGameStarted());
}

TEST(GameHandler, ListensOnlyAfterLevelLoaded) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    test::TouchDriver touch(tw);
    // No LevelManager: nothing raises LevelLoaded.
    ASSERT_TRUE(
        gametest::LoadGame(tw, R"({"name": "GameHandler", "components": [{"type": "GameHandler"}]})"));
    touch.Tap({300, 500});
    EXPECT_FALSE(game::GameManager::Instance()->IsGameStarted());

    game::EventManager::Instance()->RaiseEvent(GameEvent::LevelLoaded);
    touch.Tap({300, 500});
    EXPECT_TRUE(game::GameManager::Instance()->IsGameStarted());
}
