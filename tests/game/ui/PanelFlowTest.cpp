// The panels following a run in the shipped interface: which panel is on screen before, during and
// after the run, the level label, the run timer, and the ball counter and static panel around the
// minigames.
#include "game/core/Currency.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "tests/game/ui/PanelsFixture.h"

#include <gtest/gtest.h>

using game::GameEvent;
using game::PanelType;
using uitest::Panels;

// Two panels are on screen at once before the run, yet the dump's currentPanel holds one name,
// "Main". ShownPanels walks every panel kind and joins the visible ones, so an exact match with
// "Main+InGame" also proves that no third panel is up.
TEST(PanelFlow, BeforeTheRunTheMenuAndTheInGamePanelAfterItOnlyTheInGamePanel) {
    Panels p;
    EXPECT_EQ(p.ShownPanels(), "Main+InGame");
    EXPECT_EQ(Panels::Dump().strings["UIManager.currentPanel"], "Main");
    p.Run().StartGame();
    EXPECT_EQ(p.ShownPanels(), "InGame");
    EXPECT_EQ(Panels::Dump().strings["UIManager.currentPanel"], "InGame");
}

// One way of winning and the panel it must lead to. `panel` is compared with both the ShownPanels
// text and the dump's currentPanel, so it has to be spelled as the enumeration's name, and `name`
// becomes the test's suffix, where gtest accepts no spaces.
struct WonRun {
    const char* name;
    bool eraGate;
    const char* panel;
};

class PanelsAfterAWin : public ::testing::TestWithParam<WonRun> {};

TEST_P(PanelsAfterAWin, ShowOnlyTheirPanelOneSecondAfterGameWon) {
    Panels p;
    p.Run().StartGame();
    p.tw.Step();
    if (GetParam().eraGate)
        p.Run().NextYear();
    else
        p.Run().WinGame();
    // At 0.9 s the delay of one second is still running. The next 0.15 s brings the total to 1.05
    // s, just past it, with a little room for frame lengths that do not add up exactly.
    p.tw.Advance(0.9f);
    EXPECT_EQ(p.ShownPanels(), "InGame") << "nothing changes before the second is up";
    p.tw.Advance(0.15f);
    EXPECT_EQ(p.ShownPanels(), GetParam().panel);
    // Two more seconds show that the panel stays and that nothing joins or replaces it later.
    p.tw.Advance(2.0f);
    EXPECT_EQ(p.ShownPanels(), GetParam().panel);
    EXPECT_EQ(Panels::Dump().strings["UIManager.currentPanel"], GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(Runs, PanelsAfterAWin,
                         ::testing::Values(WonRun{"WithoutAnEraGate", false, "Success"},
                                           WonRun{"ThroughAnEraGate", true, "Year"}),
                         [](const ::testing::TestParamInfo<WonRun>& info) { return info.param.name; });

// No time is advanced between LoseGame and the check, so the fail panel has to appear within the
// call itself, unlike the delayed panels of a win.
TEST(PanelFlow, ALostRunShowsTheFailPanelAtOnceEvenFromTheMenu) {
    {
        // The inner block destroys this world before the next fixture is built. The managers are
        // reached through static Instance() calls, so the two cases must not overlap.
        Panels p;
        p.Run().StartGame();
        p.tw.Step();
        p.Run().LoseGame();
        EXPECT_EQ(p.ShownPanels(), "Fail");
    }
    Panels menu;
    menu.Run().LoseGame();
    EXPECT_EQ(menu.ShownPanels(), "Fail");
}

TEST(PanelFlow, TheManagerGoneBeforeTheSecondIsUpShowsNothingLater) {
    Panels p;
    p.Run().StartGame();
    p.Run().WinGame();
    // The manager goes off in the same frame as the win, with the whole second still to wait. It
    // is off for 0.5 s and on for 1.5 s, so a timer that kept running and one that merely paused
    // would both have fired by the end.
    p.Manager()->GetGameObject().SetActive(false);
    p.tw.Advance(0.5f);
    p.Manager()->GetGameObject().SetActive(true);
    p.tw.Advance(1.5f);
    EXPECT_FALSE(p.Shown(PanelType::Success)) << "the timer ends with the manager's disabling";
}

// Three stored values that decide the label together. The tutorial label needs level index 0 and
// era 0 at once: a counter of 9 still reads "Tutorial" there, while index 0 in era 1 reads "Level
// 4" from a counter of 5.
struct LabelCase {
    const char* name;
    int virtualLevel;
    int levelIndex;
    int era;
    const char* label;
};

class LevelLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LevelLabel, NamesTheTutorialOrTheLevelBeforeTheStoredOne) {
    const LabelCase& c = GetParam();
    // The fixture writes these preferences before it loads the scene, so the label is built from
    // them and needs no further event.
    Panels p({{game::LevelManager::VirtualLevelKey, c.virtualLevel},
              {game::LevelManager::LevelIndexKey, c.levelIndex},
              {game::YearManager::YearKey, c.era}});
    EXPECT_EQ(p.TextOf("LevelText"), c.label);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLabel,
                         ::testing::Values(LabelCase{"FirstLevel", 1, 0, 0, "Tutorial"},
                                           LabelCase{"LevelValueFive", 5, 1, 0, "Level 4"},
                                           LabelCase{"FirstTemplateOfALaterEra", 5, 0, 1, "Level 4"},
                                           LabelCase{"FirstTemplateComeBackTo", 9, 0, 0, "Tutorial"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST(LevelTimer, CountsGameSecondsFromTheStartAndStopsAtTheEnd) {
    Panels p;
    p.tw.Advance(2.0f);
    EXPECT_EQ(p.TextOf("LevelTimer"), "00:00") << "nothing counts before the run";
    p.Run().StartGame();
    p.tw.Advance(1.0f);
    EXPECT_EQ(p.TextOf("LevelTimer"), "00:01");
    // 1 s and 64 s make 65 s, shown as one minute and five seconds. The dump carries the same time
    // as a plain number of seconds.
    p.tw.Advance(64.0f);
    EXPECT_EQ(p.TextOf("LevelTimer"), "01:05");
    EXPECT_EQ(Panels::Dump().ints["LevelTimer.seconds"], 65);
    p.Run().WinGame();
    // Time goes on after the win, so an unchanged 01:05 shows that the timer stopped and not just
    // that no frame ran.
    p.tw.Advance(3.0f);
    EXPECT_EQ(p.TextOf("LevelTimer"), "01:05");
    EXPECT_EQ(Panels::Dump().ints["LevelTimer.seconds"], 65);
}

TEST(LevelTimer, ReadsMinutesAndSecondsWithinTheHour) {
    // The hours are dropped, not carried into the minutes: 3600 wraps to 00:00, and 3725 leaves
    // 125 s, which is 02:05.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},    {1, "00:01"},    {65, "01:05"},
                                                 {3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(game::LevelTimer::TimeText(seconds), text) << seconds;
}

TEST(BallCounter, ShowsEachAreasBoardOutsideTheMinigamesAndCountsArrivals) {
    Panels p;
    auto* inGame = p.Panel<game::InGamePanel>(PanelType::InGame);
    ASSERT_NE(inGame, nullptr);
    engine::GameObject* counter = p.Find("BallCounter");
    engine::GameObject* settings = p.Find("SettingsButton");
    engine::GameObject* money = p.Find("MoneyCounter");
    // Later lines dereference all three objects, so a missing one has to end the test here.
    ASSERT_TRUE(counter && settings && money);
    ASSERT_EQ(inGame->CupHandle(), &counter->GetTransform());
    EXPECT_FALSE(counter->ActiveSelf()) << "hidden before the run";

    p.Run().StartGame();
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_EQ(p.TextOf("Count"), "20");
    // The first board holds 20 objects, and three arrivals make 23. That number must still stand
    // on the label while the counter is hidden in the first minigame, and gives way to the second
    // board's 7 on leaving it.
    for (int i = 0; i < 3; ++i)
        inGame->IncreaseCupCountText();
    EXPECT_EQ(p.TextOf("Count"), "23");

    // One event and the state expected a frame later. The two flags part in the last row: the
    // settings button and the money counter come back after the second minigame, but the ball
    // counter has no further area to count for.
    struct Step {
        GameEvent event;
        bool counterShown;
        const char* count;
        bool rootsShown;
    };
    // The second area follows the first; after the last one the counter stays away.
    const Step steps[] = {{GameEvent::MinigameEnter, false, "23", false},
                          {GameEvent::MinigameExit, true, "7", true},
                          {GameEvent::MinigameEnter, false, "7", false},
                          {GameEvent::MinigameExit, false, "7", true}};
    int n = 0;
    for (const Step& s : steps) {
        p.Bus().RaiseEvent(s.event);
        p.tw.Step();
        EXPECT_EQ(counter->ActiveSelf(), s.counterShown) << "step " << n;
        EXPECT_EQ(p.TextOf("Count"), s.count) << "step " << n;
        EXPECT_EQ(settings->ActiveSelf(), s.rootsShown) << "step " << n;
        EXPECT_EQ(money->ActiveSelf(), s.rootsShown) << "step " << n;
        ++n;
    }
}

TEST(SuccessPanel, ShowsTheMoneyOfTheRunWhileItsHeaderSlidesInAndPops) {
    Panels p;
    game::Currency::Instance()->AddCurrency(100.0f); // before the run: not earned in it
    p.Run().StartGame();
    // Only this amount falls inside the run, so the panel must read 12.5 and not the 112.5 added
    // in all.
    game::Currency::Instance()->AddCurrency(12.5f);
    p.Run().WinGame();
    p.tw.Advance(0.95f);
    // The slide begins when the panel shows, so the test goes frame by frame from 0.95 s and stops
    // on the first frame it is visible. One longer advance would miss the header's starting place.
    // The limit of 10 frames keeps a panel that never comes from looping forever.
    for (int i = 0; i < 10 && !p.Shown(PanelType::Success); ++i)
        p.tw.Step();
    ASSERT_TRUE(p.Shown(PanelType::Success));
    auto* success = p.Panel<game::SuccessPanel>(PanelType::Success);
    engine::Transform* header = success->headerContainer.Get();
    engine::Transform* banner = success->levelCompletedText.Get();
    ASSERT_TRUE(header && banner);
    ASSERT_NE(success->moneyText.Get(), nullptr);
    EXPECT_EQ(success->moneyText->text, "12.5");

    // The panel's stored resting place serves as the target, so the test does not depend on the
    // exact layout, only on its lying between 0 and 540.
    const glm::vec3 rest = success->headerContainerDefaultPos;
    EXPECT_GT(rest.x, 0.0f) << "the resting place is on the screen";
    EXPECT_LT(rest.x, 540.0f);
    EXPECT_LT(header->Position().x, -1000.0f) << "the header is off the screen the frame the panel shows";
    EXPECT_EQ(banner->LocalScale(), glm::vec3(0.0f));
    p.tw.Advance(0.8f);
    EXPECT_NEAR(header->Position().x, rest.x, 0.01f);
    EXPECT_NEAR(header->Position().y, rest.y, 0.01f);
    EXPECT_NEAR(header->LocalScale().x, 1.0f, 1e-4f) << "the pop ends where it began";
    EXPECT_NEAR(banner->LocalScale().x, 1.0f, 1e-4f);
}

TEST(SuccessPanel, WritesTheMoneyInGeneralFormat) {
    // Whole amounts carry no decimal point, negative zero loses its sign, and 1234.75 keeps all
    // six of its digits.
    const std::pair<float, const char*> cases[] = {{150.0f, "150"}, {12.5f, "12.5"}, {0.0f, "0"},
                                                   {-0.0f, "0"},    {0.1f, "0.1"},   {1234.75f, "1234.75"}};
    for (const auto& [money, text] : cases)
        EXPECT_EQ(game::SuccessPanel::MoneyText(money), text) << money;
}

TEST(MainMenu, TheShopRisesIntoPlaceAndStaysAwayOnceTheRunHasStartedEvenAfterAMinigame) {
    Panels p;
    engine::GameObject* shop = p.Find("Upgrades");
    ASSERT_NE(shop, nullptr);
    EXPECT_LT(shop->GetTransform().LocalPosition().y, -500.0f) << "the shop starts below the screen";
    p.tw.Advance(0.6f);
    EXPECT_NEAR(shop->GetTransform().LocalPosition().y, 0.0f, 0.01f);
    auto* menu = p.Panel<game::MainMenuPanel>(PanelType::Main);
    ASSERT_NE(menu, nullptr);
    auto* backdrop = menu->GetComponent<engine::Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->IsEnabled()) << "the menu switches its backdrop on";

    // The shop's own panel shows its root again after the minigame: the menu around it stays off.
    p.Run().StartGame();
    // The events are raised in the order a run meets them, with no frame between, so the result
    // rests on the handlers alone.
    for (GameEvent e : {GameEvent::ReachedFinish, GameEvent::MinigameEnter, GameEvent::MinigameExit})
        p.Bus().RaiseEvent(e);
    std::vector<engine::Button*> buttons;
    // `true` takes in inactive children. Without it the search would skip the hidden buttons, and
    // the loop below would have nothing to check; the count of 4 guards against the same thing.
    shop->GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 4u);
    // ActiveInHierarchy is what matters here: a button's own flag may be on while a parent keeps
    // it off the screen.
    for (engine::Button* b : buttons)
        EXPECT_FALSE(b->GetGameObject().ActiveInHierarchy()) << b->GetGameObject().GetName();
}
