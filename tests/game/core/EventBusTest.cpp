// The bus: delivery order, nested raises, lifetimes, the closed bus, tracing and the script hook.
#include "engine/core/RunOptions.h"
#include "game/core/Core.h"
#include "game/runner/Player.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::EventManager;
using game::GameEvent;

namespace {

// Checks EventManager mostly through a log: handlers append a word to calls, and comparing the
// whole list exposes wrong order, repeats and missing calls alike. The fixture loads a scene with
// just the bus before each of its tests. Delivery is immediate, so the tests read the log straight
// after RaiseEvent without stepping the world. Listener has no behaviour of its own and serves
// only as an owner whose end should end a subscription. The wake-order test builds its own scene,
// because it needs a component placed ahead of the bus.
struct Listener : Component {};

struct BusTest : ::testing::Test {
    test::TestWorld tw;
    // Not owned: the bus lives in the scene held by the test world and is looked up afresh for
    // each test.
    EventManager* bus = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the bus
        // without checking it again.
        ASSERT_TRUE(gametest::LoadGame(tw, ""));
        bus = EventManager::Instance();
        ASSERT_NE(bus, nullptr);
    }
    void Note(std::string what) { calls.push_back(std::move(what)); }
};

TEST_F(BusTest, HandlersRunInSubscriptionOrderAndNestedRaisesResumeTheOuterOne) {
    bus->SubscribeEvent(GameEvent::NextYear, [this] {
        Note("next.a");
        bus->RaiseEvent(GameEvent::YearPassed);
    });
    bus->SubscribeEvent(GameEvent::YearPassed, [this] { Note("passed"); });
    bus->SubscribeEvent(GameEvent::NextYear, [this] {
        Note("next.b");
        // Subscribed during the raise: hears the next raise only.
        bus->SubscribeEvent(GameEvent::NextYear, [this] { Note("next.late"); });
    });

    bus->RaiseEvent(GameEvent::NextYear);
    // The nested YearPassed is delivered in full before the outer raise moves on to its second
    // handler, which is why "passed" stands between the two.
    EXPECT_EQ(calls, (std::vector<std::string>{"next.a", "passed", "next.b"}));
    calls.clear();
    bus->RaiseEvent(GameEvent::NextYear);
    // The second raise subscribes one more late handler, which again waits its turn. Only the one
    // added by the first raise is heard, so "next.late" appears once; a third raise would log it
    // twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"next.a", "passed", "next.b", "next.late"}));
}

TEST_F(BusTest, UnsubscribeRemovesOnlyThatSubscriptionOfThatEvent) {
    auto a = bus->SubscribeEvent(GameEvent::GateEnter, [this] { Note("a"); });
    bus->SubscribeEvent(GameEvent::GateEnter, [this] { Note("b"); });
    bus->UnsubscribeEvent(GameEvent::GameStart, a); // wrong event: nothing happens
    bus->RaiseEvent(GameEvent::GateEnter);
    bus->UnsubscribeEvent(GameEvent::GateEnter, a);
    bus->UnsubscribeEvent(GameEvent::GateEnter, a); // twice: nothing more
    bus->RaiseEvent(GameEvent::GateEnter);
    // The first raise logs "a" and "b", since the unsubscribe under the wrong event changed
    // nothing. The second logs only "b".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(bus->SubscriptionCount(GameEvent::GateEnter), 1u);
}

TEST_F(BusTest, SubscriptionsEndWithTheirOwner) {
    auto& untilDestroy = tw.Add<Listener>("Destroyed");
    auto& untilDisable = tw.Add<Listener>("Disabled");
    bus->SubscribeEvent(GameEvent::GameStart, untilDestroy, [this] { Note("destroyed"); });
    // This subscription asks to end on disable, while the one above keeps the default lifetime and
    // is ended by destroying its owner.
    bus->SubscribeEvent(
        GameEvent::GameStart, untilDisable, [this] { Note("disabled"); },
        EventManager::Lifetime::UntilDisable);
    bus->RaiseEvent(GameEvent::GameStart);

    tw.GetWorld().Destroy(untilDestroy.GetGameObject());
    untilDisable.SetEnabled(false);
    // The world is stepped before the second raise, so the test does not claim that a destroyed
    // owner's subscription ends at once.
    tw.Step();
    bus->RaiseEvent(GameEvent::GameStart);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed", "disabled"}));
    // A count of zero shows that the subscriptions were removed, not just skipped during delivery.
    EXPECT_EQ(bus->SubscriptionCount(GameEvent::GameStart), 0u);
}

TEST_F(BusTest, ADisabledBusNeverCallsItsHandlersAgainAndRefusesNewOnesWithAnError) {
    bus->SubscribeEvent(GameEvent::GameWon, [this] { Note("won"); });
    // Fetched while the bus is open, so the null returned later can only come from the closing and
    // not from an event that has no stream.
    engine::Subject<>* stream = bus->GetEvent(GameEvent::GameWon);
    ASSERT_NE(stream, nullptr);
    bus->GetGameObject().SetActive(false);

    EXPECT_FALSE(bus->IsOpen());
    bus->RaiseEvent(GameEvent::GameWon);
    EXPECT_FALSE(bus->SubscribeEvent(GameEvent::GameWon, [this] { Note("late"); }));
    EXPECT_EQ(bus->GetEvent(GameEvent::GameWon), nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error,
                              "EventManager.RaiseEvent(GameWon): the bus on \"EventManager\" is closed"),
              1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "EventManager.SubscribeEvent(GameWon)"), 1);
}

TEST_F(BusTest, TraceEventsPrintsEveryRaiseInTheOrderTheyHappen) {
    tw.GetWorld().Service<RunOptions>().traceEvents = true;
    // The raise inside the handler shows when a line is printed: NextYear must come out before its
    // handlers run, or YearPassed would be printed first.
    bus->SubscribeEvent(GameEvent::NextYear, [this] { bus->RaiseEvent(GameEvent::YearPassed); });
    ::testing::internal::CaptureStdout();
    bus->RaiseEvent(GameEvent::NextYear);
    bus->RaiseEvent(GameEvent::GameWon);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "EVENT NextYear\nEVENT YearPassed\nEVENT GameWon\n");
}

TEST_F(BusTest, TheScriptHookRaisesByNameAndRefusesUnknownNames) {
    bus->SubscribeEvent(GameEvent::PlinkoStarted, [this] { Note("plinko"); });
    auto& raise = tw.GetWorld().Service<RunOptions>().raiseEvent;
    ASSERT_TRUE(raise);
    EXPECT_TRUE(raise("PlinkoStarted"));
    // The refused name is a valid one cut short, so a match on the beginning of a name is not
    // enough.
    EXPECT_FALSE(raise("PlinkoStart"));
    EXPECT_EQ(calls, (std::vector<std::string>{"plinko"}));
}

TEST(BusWakeOrder, AComponentThatWakesBeforeTheBusStillHearsItFromItsOnEnable) {
    // The player comes first in the scene (LoadGame would put the bus first), so its OnEnable
    // subscription runs before the bus has woken.
    test::TestWorld tw;
    ASSERT_TRUE(tw.LoadSceneJson(
        R"({"name": "Game", "children": [{"name": "Player", "components": [{"type": "Player"}]},
                                          {"name": "EventManager", "components": [{"type": "EventManager"}]}]})",
        "Game"));
    auto* bus = EventManager::Instance();
    auto* player = game::Player::Instance();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(player, nullptr);
    bus->RaiseEvent(GameEvent::GameStart);
    EXPECT_TRUE(player->IsGameStarted);
    // An early subscription that works but logs an error would pass the check above, so the log is
    // checked as well.
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "EventManager"), 0);
}

} // namespace
