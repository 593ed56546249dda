// The panels' buttons in the shipped interface, pressed as a player would: where each leads, the
// advert before the next level, and that each sits on the 540x960 screen where a tap reaches it.
#include "engine/log/Log.h"
#include "game/core/LevelManager.h"
#include "game/reporting/Reporting.h"
#include "tests/game/ui/PanelsFixture.h"

#include <gtest/gtest.h>

using game::PanelType;
using uitest::Panels;

namespace {

// Runs the loaded interface through Panels: a test brings the run to a state, clicks a button by
// name and advances time past fades and delayed panels. Results are read from the reload count,
// the panels shown, the level label and the stored level. This provider replaces the one the
// interface names, so adverts are counted instead of shown. The last test checks the panels
// themselves: one of each type, with its buttons on the screen and uncovered.
class CountingAds final : public game::AdProvider {
public:
    int interstitials = 0;
    void ShowInterstitial() override { ++interstitials; }
    // The callback is dropped, so nothing that waits for a rewarded advert goes on.
    void ShowRewarded(std::function<void()>) override {}
};

int StoredInt(const char* key) {
    // The fallback of -1 tells a key that was never stored from a real level number; the lost run
    // relies on it.
    return engine::Prefs::GetInt(key, -1);
}

} // namespace

TEST(SuccessPanel, ContinueShowsAnAdvertThenFadesIntoTheNextLevelOnceForADoubleTap) {
    Panels p;
    p.Run().StartGame();
    p.Run().WinGame();
    p.tw.Advance(1.1f);
    ASSERT_TRUE(p.Shown(PanelType::Success));
    CountingAds ads;
    auto* controller = game::AdsController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->adProvider, nullptr) << "the shipped interface names a provider";
    controller->adProvider = &ads;

    ASSERT_TRUE(p.tw.Click("NextLevelButton"));
    // Checked before any step, so the click itself must ask for the advert.
    EXPECT_EQ(ads.interstitials, 1);
    p.tw.Step();
    EXPECT_EQ(p.reloads, 0) << "the fade plays first";
    // The click's result is not asserted: whether or not the press is taken, the advert and reload
    // counts must stay at one.
    p.tw.Click("NextLevelButton");
    EXPECT_EQ(ads.interstitials, 1) << "a tap during the fade asks for nothing more";
    p.tw.Advance(0.6f);
    EXPECT_EQ(p.reloads, 1);
    EXPECT_EQ(StoredInt(game::LevelManager::VirtualLevelKey), 2);
    EXPECT_EQ(p.ShownPanels(), "Main+InGame");
    // The label runs one behind the stored number: the first level reads "Tutorial", so stored
    // level 2 reads "Level 1".
    EXPECT_EQ(p.TextOf("LevelText"), "Level 1");
}

TEST(FailPanel, RestartFadesAndPlaysTheSameLevelAgain) {
    Panels p;
    p.Run().StartGame();
    p.tw.Advance(0.5f);
    p.Run().LoseGame();
    ASSERT_TRUE(p.tw.Click("RestartButton"));
    p.tw.Step();
    EXPECT_EQ(p.reloads, 0) << "the fade plays first";
    p.tw.Click("RestartButton");
    p.tw.Advance(0.6f);
    EXPECT_EQ(p.reloads, 1) << "one restart for a double tap";
    EXPECT_EQ(StoredInt(game::LevelManager::VirtualLevelKey), -1) << "a lost run stores no level";
    EXPECT_EQ(p.ShownPanels(), "Main+InGame");
    EXPECT_EQ(p.TextOf("LevelText"), "Tutorial");
}

TEST(InGamePanel, RestartReloadsTheLevelInTheMiddleOfTheRun) {
    Panels p;
    p.Run().StartGame();
    p.tw.Advance(0.5f);
    ASSERT_TRUE(p.tw.Click("InGameRestartButton"));
    p.tw.Step();
    // A single step is enough here: unlike the buttons of the success and fail panels, this one
    // reloads without a fade.
    EXPECT_EQ(p.reloads, 1);
    EXPECT_EQ(p.ShownPanels(), "Main+InGame");
}

TEST(YearPanel, NextLeavesThePanelAndLoadsTheNextLevel) {
    Panels p;
    p.Run().StartGame();
    p.Run().NextYear();
    // The panel shows 1 s after the win and its button 3 s after that.
    p.tw.Advance(4.1f);
    ASSERT_TRUE(p.Shown(PanelType::Year));
    ASSERT_TRUE(p.tw.Click("EraNextButton"));
    // Checked before the step, so the click hides the panel itself and does not leave that to the
    // reload.
    EXPECT_FALSE(p.Shown(PanelType::Year));
    p.tw.Step();
    EXPECT_EQ(p.reloads, 1);
}

TEST(StaticPanel, TheSettingsButtonTakesATapWithoutStartingARunOrSwitchingPanels) {
    Panels p;
    ASSERT_TRUE(p.tw.Click("SettingsButton"));
    p.tw.Step();
    EXPECT_EQ(p.reloads, 0);
    EXPECT_EQ(p.ShownPanels(), "Main+InGame");
    EXPECT_FALSE(p.Run().IsGameStarted()) << "a tap on the interface starts no run";
}

TEST(PanelContent, EveryKindOnceAndEveryButtonOnTheScreenUnderATap) {
    Panels p;
    game::UIManager* manager = p.Manager();
    ASSERT_NE(manager, nullptr);
    // Walks the panel types by number and takes Year as the last one; a type added after it would
    // go unchecked until this bound moves.
    for (int i = 0; i <= static_cast<int>(PanelType::Year); ++i) {
        int count = 0;
        for (const auto& panel : manager->AllPanels())
            count += panel.Get() && static_cast<int>(panel->Type()) == i;
        EXPECT_EQ(count, 1) << game::PanelTypeName(static_cast<PanelType>(i));
    }

    const std::pair<PanelType, const char*> buttons[] = {{PanelType::InGame, "InGameRestartButton"},
                                                         {PanelType::InGame, "SettingsButton"},
                                                         {PanelType::Success, "NextLevelButton"},
                                                         {PanelType::Fail, "RestartButton"},
                                                         {PanelType::Year, "EraNextButton"}};
    auto& ui = p.tw.GetWorld().Service<engine::UiService>();
    for (const auto& [type, name] : buttons) {
        manager->ShowPanel(type, true);
        p.tw.Step();
        // The panel is opened directly, so only the button's own 3 s has to pass, without the 1 s
        // that follows a win.
        if (type == PanelType::Year) p.tw.Advance(3.1f); // the era panel's button comes after 3 s
        engine::Button* button = engine::test::FindButton(p.tw.GetWorld(), name);
        ASSERT_NE(button, nullptr) << name;
        // Brings the layout up to date with the panel just opened before the corners are read.
        ui.Layout();
        const auto corners = button->GetComponent<engine::RectTransform>()->ScreenCorners();
        for (const glm::vec2& c : corners) {
            EXPECT_GE(c.x, 0.0f) << name;
            EXPECT_LE(c.x, 540.0f) << name;
            EXPECT_GE(c.y, 0.0f) << name;
            EXPECT_LE(c.y, 960.0f) << name;
        }
        // Corners 0 and 2 are opposite, so their midpoint is the button's centre: (200, 800) and
        // (340, 860) would give (270, 830). The hit test there must return this very button, not
        // another one lying over it.
        EXPECT_EQ(ui.ButtonAt((corners[0] + corners[2]) * 0.5f), button) << name << " is covered";
    }
}
