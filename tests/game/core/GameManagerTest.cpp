// The run state: a run ends once, and handlers still see the flags as they were.
#include "game/core/Core.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::EventManager;
using game::GameEvent;
using game::GameManager;

namespace {

// Drives GameManager through whole runs and records what the bus delivers. SetUp puts one handler
// on each of five events, and it stores the event's name with the flags as they read at that
// moment. "GameWon started" thus means the run still counted as running while GameWon went out;
// the flags change only after GameEnd has been delivered.
struct RunTest : ::testing::Test {
    test::TestWorld tw;
    EventManager* bus = nullptr;
    GameManager* run = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        gametest::AddCoreAssets(tw);
        ASSERT_TRUE(gametest::LoadLevels(tw, {5, 5}));
        tw.Step();
        bus = EventManager::Instance();
        run = GameManager::Instance();
        ASSERT_TRUE(bus && run);
        // NextYear is listened to as well, so its absence from a recorded list proves it was not
        // raised. The event is captured by value because the loop variable is gone when the
        // handler runs.
        for (GameEvent e : {GameEvent::GameStart, GameEvent::GameWon, GameEvent::GameLost, GameEvent::GameEnd,
                            GameEvent::NextYear})
            bus->SubscribeEvent(e, [this, e] {
                calls.push_back(std::string(game::GameEventName(e)) +
                                (run->IsGameStarted() ? " started" : "") +
                                (run->IsGameEnded() ? " ended" : ""));
            });
    }
};

TEST_F(RunTest, ARunEndsOnceWhicheverEndingComesFirst) {
    run->StartGame();
    run->WinGame();
    run->WinGame();
    run->LoseGame();
    run->NextYear();
    EXPECT_EQ(calls, (std::vector<std::string>{"GameStart", "GameWon started", "GameEnd started"}));
    EXPECT_TRUE(run->IsGameEnded());
    EXPECT_FALSE(run->IsGameStarted());

    // The next run (no guard on StartGame) can end again.
    calls.clear();
    run->StartGame();
    run->LoseGame();
    run->WinGame();
    // "GameStart ended" shows that StartGame raises its event before it resets the flags; by
    // GameLost the old ending has been cleared.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameStart ended", "GameLost started", "GameEnd started"}));
}

TEST_F(RunTest, EndingTheRunFromInsideItsOwnHandlersDoesNotEndItTwice) {
    // Inside these handlers the run still reads as started and not ended, so those two flags alone
    // cannot be what stops the second ending.
    bus->SubscribeEvent(GameEvent::GameWon, [this] { run->WinGame(); });
    bus->SubscribeEvent(GameEvent::GameEnd, [this] { run->LoseGame(); });
    run->StartGame();
    run->WinGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"GameStart", "GameWon started", "GameEnd started"}));
}

TEST_F(RunTest, NextYearMarksTheEraPassedAndWinsWithoutRaisingNextYear) {
    run->StartGame();
    run->NextYear();
    EXPECT_TRUE(game::YearManager::Instance()->YearPassed);
    EXPECT_EQ(calls, (std::vector<std::string>{"GameStart", "GameWon started", "GameEnd started"}));
}

TEST(RunState, EndedStaysTrueAcrossASceneReloadUntilTheNextStart) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    ASSERT_TRUE(gametest::LoadLevels(tw, {5}));
    tw.Step();
    GameManager::Instance()->StartGame();
    GameManager::Instance()->WinGame();
    // The scene is replaced here, but the ended flag outlives it and only StartGame clears it.
    tw.GetWorld().LoadScene("Game");
    tw.Step();
    EXPECT_TRUE(GameManager::Instance()->IsGameEnded());
    GameManager::Instance()->StartGame();
    EXPECT_FALSE(GameManager::Instance()->IsGameEnded());
}

} // namespace
