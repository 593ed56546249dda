// The panel manager's switching rules on a bare interface: two panels of one kind, and kinds that
// are missing.
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/ui/Ui.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using game::PanelType;

namespace {

// A hand-made interface with two Success panels, one nested a level deeper in Group, and with no
// Year or InGame panel, so both the duplicate and the missing kind can be tried.
struct Bare {
    engine::test::TestWorld tw;
    game::UIManager* manager = nullptr;

    Bare() {
        tw.LoadSceneJson(R"({"name": "Game", "children": [
            {"name": "EventManager", "components": [{"type": "EventManager"}]},
            {"name": "UI", "components": [{"type": "UIManager"}], "children": [
              {"name": "Menu", "components": [{"type": "MainMenuPanel"}]},
              {"name": "Group", "children": [
                {"name": "FirstSuccess", "active": false, "components": [{"type": "SuccessPanel"}]}]},
              {"name": "SecondSuccess", "active": false, "components": [{"type": "SuccessPanel"}]},
              {"name": "Fail", "components": [{"type": "FailPanel"}]}]}]})",
                         "Game");
        // The first frame settles what shows: Fail is written active above, yet only Menu is on
        // afterwards.
        tw.Step();
        manager = game::UIManager::Instance();
    }

    // Names of the panels whose own switch is on, joined by "+" in the manager's order rather than
    // the order they were shown in; "none" when all are off.
    [[nodiscard]] std::string Active() {
        std::string out;
        for (const auto& panel : manager->AllPanels()) {
            if (!panel.Get() || !panel->GetGameObject().ActiveSelf()) continue;
            if (!out.empty()) out += "+";
            out += panel->GetGameObject().GetName();
        }
        return out.empty() ? "none" : out;
    }
};

} // namespace

TEST(UIManager, KnowsEveryPanelUnderItInactiveOnesIncludedInHierarchyOrder) {
    Bare b;
    ASSERT_NE(b.manager, nullptr);
    std::string names;
    for (const auto& panel : b.manager->AllPanels())
        names += panel->GetGameObject().GetName() + " ";
    EXPECT_EQ(names, "Menu FirstSuccess SecondSuccess Fail ");
    // With two of a kind the earlier in the hierarchy wins, even though it sits deeper than the
    // second.
    EXPECT_EQ(b.manager->GetPanel(PanelType::Success)->GetGameObject().GetName(), "FirstSuccess");
}

TEST(UIManager, HidingAllButAKindKeepsBothOfItsPanelsShowingOneKeepsOnlyTheFirst) {
    Bare b;
    // Both Success panels start inactive, so sparing the kind also switches its panels on. With
    // true as the second argument, as further down, they go off too.
    b.manager->HideAllPanels(PanelType::Success, false);
    EXPECT_EQ(b.Active(), "FirstSuccess+SecondSuccess");
    b.manager->ShowPanel(PanelType::Success, true);
    EXPECT_EQ(b.Active(), "FirstSuccess");
    b.manager->HideAllPanels(PanelType::Success, true);
    EXPECT_EQ(b.Active(), "none");
    b.manager->ShowPanelAdditive(PanelType::Fail);
    b.manager->ShowPanelAdditive(PanelType::Main);
    // Fail was added first but Menu is listed first, because Active() follows the hierarchy.
    EXPECT_EQ(b.Active(), "Menu+Fail");
    b.manager->HidePanel(PanelType::Fail);
    EXPECT_EQ(b.Active(), "Menu");
}

TEST(UIManager, AMissingKindIsReportedAndChangesNothingWhenAdded) {
    Bare b;
    // These two lookups log nothing themselves: the count below stays at the one line from the
    // first frame.
    EXPECT_EQ(b.manager->GetPanel(PanelType::Year), nullptr);
    EXPECT_EQ(b.manager->GetPanel(PanelType::InGame), nullptr);
    // The manager's first frame asked for the in-game panel beside the menu.
    EXPECT_EQ(b.tw.Logs().Count(engine::LogLevel::Error, "Panel not found"), 1);
    EXPECT_EQ(b.Active(), "Menu");

    // Drops the first frame's report, so the next count belongs to this call alone.
    b.tw.Logs().Clear();
    b.manager->ShowPanelAdditive(PanelType::Year);
    EXPECT_EQ(b.tw.Logs().Count(engine::LogLevel::Error, "Panel not found"), 1);
    EXPECT_TRUE(b.tw.Logs().Contains("Year")) << "the message names the kind";
    EXPECT_EQ(b.Active(), "Menu");
    b.manager->HidePanel(PanelType::Year);
    EXPECT_EQ(b.Active(), "Menu");
}

TEST(UIManager, AllPanelsOffWhenTheRunStartsWithoutAnInGamePanel) {
    Bare b;
    game::EventManager::Instance()->RaiseEvent(game::GameEvent::GameStart);
    // No frame is stepped in between: the manager reacts inside RaiseEvent, and Menu goes off
    // although no panel takes its place.
    EXPECT_EQ(b.Active(), "none");
    EXPECT_TRUE(b.tw.Logs().Contains("Panel not found"));
}
