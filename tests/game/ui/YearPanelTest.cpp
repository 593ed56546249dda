// The era panel through the shipped interface: which card faces a run through an era gate shows, the
// pop of the era just reached, the next button after three real seconds, and the way on.
#include "game/core/YearManager.h"
#include "game/ui/YearCard.h"
#include "game/ui/YearPanel.h"
#include "tests/game/ui/PanelsFixture.h"

#include <gtest/gtest.h>

using game::GameEvent;
using game::PanelType;
using game::YearCard;
using game::YearPanel;
using uitest::Panels;

namespace {

// A run that starts in era `from` and ends through an era gate, as the player's contact does it:
// NextYear on the bus, then the won run. The panel comes on one second later.
YearPanel* PassEraGate(Panels& p) {
    p.Run().StartGame();
    p.Bus().RaiseEvent(GameEvent::NextYear);
    p.Run().WinGame();
    // Just past the one second delay, so the panel has been up for only a few frames and the
    // reached card is still popping when a test reads it.
    p.tw.Advance(1.05f);
    return p.Panel<YearPanel>(PanelType::Year);
}

// What a card looks like to the player; Popping is an unlocked card whose animation still runs.
enum class Face { Locked, Unlocked, Popping };

// The lock is asked first, so a locked card reads as Locked whatever its animation does.
Face FaceOf(const YearCard& card) {
    if (!card.IsUnlocked()) return Face::Locked;
    return card.IsAnimating() ? Face::Popping : Face::Unlocked;
}

const char* FaceName(Face f) {
    return f == Face::Locked ? "locked" : f == Face::Unlocked ? "unlocked" : "popping";
}

// One word per card in list order. An empty handle yields "none" instead of being skipped, so a
// word's position stays the era's index.
std::string Faces(YearPanel& panel) {
    std::string out;
    for (const auto& handle : panel.yearCards) {
        if (!out.empty()) out += " ";
        out += handle ? FaceName(FaceOf(*handle.Get())) : "none";
    }
    return out;
}

// Reads the badge's own switch, not whether its parents are on; a card without a badge counts as
// not showing one.
bool BadgeShown(const YearCard& card) {
    const engine::GameObject* badge = card.newBadge.Get();
    return badge && badge->ActiveSelf();
}

/// Every warning and error so far, one a line; empty when there is none.
std::string Complaints(Panels& p) {
    std::string out;
    for (const engine::LogLine& line : p.tw.Logs().Lines())
        if (line.level >= engine::LogLevel::Warning) out += line.text + "\n";
    return out;
}

// Asks for the whole chain of parents, so a button left on inside a hidden panel counts as not
// shown.
bool NextButtonShown(Panels& p) {
    engine::GameObject* button = p.Find("EraNextButton");
    return button && button->ActiveInHierarchy();
}

} // namespace

TEST(YearPanel, ShipsACardPerEraEachWithBothFaces) {
    Panels p;
    auto* panel = p.Panel<YearPanel>(PanelType::Year);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->yearCards.size(), 4u) << "Sling, Bow, Crossbow, Gun";
    for (const auto& card : panel->yearCards) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->lockedView && card->unlockedView && card->newBadge) << card->GetTransform().Path();
    }
    EXPECT_EQ(Complaints(p), "");
}

// One passage through a gate: the era stored beforehand, counted from 0, and the faces expected
// afterwards, in the form Faces() writes.
struct EraCase {
    const char* name;
    int storedEra; // before the gate
    const char* faces;
};

class YearPanelFaces : public testing::TestWithParam<EraCase> {};

TEST_P(YearPanelFaces, EarlierErasUnlockedTheNewOnePopsLaterOnesLocked) {
    const EraCase& c = GetParam();
    Panels p({{game::YearManager::YearKey, c.storedEra}});
    YearPanel* panel = PassEraGate(p);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(p.Shown(PanelType::Year));
    EXPECT_EQ(Faces(*panel), c.faces);
    // The gate moves on by one: ToBow stores 0, so card 1 pops and is the only one with a badge.
    const int reached = c.storedEra + 1;
    for (int i = 0; i < static_cast<int>(panel->yearCards.size()); ++i)
        EXPECT_EQ(BadgeShown(*panel->yearCards[static_cast<size_t>(i)].Get()), i == reached) << i;
}

// The stored era stops at 2, since that already reaches the last card, index 3. Storing 3 runs
// past the cards and has its own test at the end.
INSTANTIATE_TEST_SUITE_P(
    Eras, YearPanelFaces,
    testing::Values(EraCase{"ToBow", 0, "unlocked popping locked locked"},
                    EraCase{"ToCrossbow", 1, "unlocked unlocked popping locked"},
                    EraCase{"ToGun", 2, "unlocked unlocked unlocked popping"}),
    [](const testing::TestParamInfo<EraCase>& info) { return std::string(info.param.name); });

TEST(YearPanel, TheNewErasCardPopsAboutItsScaleForTwoSecondsAndSettles) {
    Panels p({{game::YearManager::YearKey, 1}});
    YearPanel* panel = PassEraGate(p);
    ASSERT_NE(panel, nullptr);
    engine::Transform& card = panel->yearCards[2]->GetTransform();
    // Taken as a copy from the still locked card 3, which works as a reference because the cards
    // share one resting scale.
    const glm::vec3 rest = panel->yearCards[3]->GetTransform().LocalScale(); // a card that does not pop
    float widest = 0.0f;
    // Sixty fixed steps make one second. The scale is read after each of them, as the peak may
    // fall on any frame; starting from 0, `widest` notes growth and ignores dips.
    for (int i = 0; i < 60; ++i) {
        p.tw.Step();
        widest = std::max(widest, card.LocalScale().x - rest.x);
    }
    EXPECT_GT(widest, 0.1f * rest.x) << "the pop reaches out toward 0.3 of the card's scale";
    EXPECT_LE(widest, 0.3f * rest.x + 1e-4f);
    // About 0.05 s, then 1 s, then 1.1 s: just over the two seconds the pop lasts.
    p.tw.Advance(1.1f);
    EXPECT_FALSE(panel->yearCards[2]->IsAnimating());
    EXPECT_EQ(card.LocalScale(), rest);
    EXPECT_EQ(panel->yearCards[1]->GetTransform().LocalScale(), rest) << "earlier cards do not pop";
}

TEST(YearPanel, NoEraPassedEveryCardLockedNothingPops) {
    Panels p;
    // Opened directly, without NextYear on the bus, so no era was reached in this run.
    p.Manager()->ShowPanel(PanelType::Year, true);
    p.tw.Step();
    auto* panel = p.Panel<YearPanel>(PanelType::Year);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Faces(*panel), "locked locked locked locked");
    EXPECT_EQ(Complaints(p), "");
}

TEST(YearPanel, TheNextButtonComesAfterThreeRealSecondsWhateverTheTimeScale) {
    // Both directions matter. A wait in scaled time would end after 2 real seconds at 1.5 and fail
    // the check at 2.9, while at 0.25 it would need 12 and fail the last one.
    for (const float scale : {1.0f, 1.5f, 0.25f}) {
        Panels p;
        p.Manager()->ShowPanel(PanelType::Year, true);
        p.tw.GetWorld().Clock().timeScale = scale;
        p.tw.Step();
        EXPECT_FALSE(NextButtonShown(p)) << scale;
        EXPECT_FALSE(p.tw.Click("EraNextButton")) << scale;
        p.tw.Advance(2.9f);
        EXPECT_FALSE(NextButtonShown(p)) << scale;
        p.tw.Advance(0.15f);
        EXPECT_TRUE(NextButtonShown(p)) << scale;
    }
}

TEST(YearPanel, ShownAgainTheButtonHidesAndWaitsAgain) {
    Panels p;
    p.Manager()->ShowPanel(PanelType::Year, true);
    p.tw.Advance(3.1f);
    ASSERT_TRUE(NextButtonShown(p));
    p.Manager()->ShowPanel(PanelType::Success, true);
    p.tw.Advance(1.0f); // a hidden panel's wait does not carry over
    p.Manager()->ShowPanel(PanelType::Year, true);
    p.tw.Advance(2.5f);
    // If the hidden second had counted, the wait would stand at 3.5 s and the button would be up.
    EXPECT_FALSE(NextButtonShown(p));
    p.tw.Advance(0.6f);
    EXPECT_TRUE(NextButtonShown(p));
}

TEST(YearPanel, NextLoadsTheNewErasLevelAndLeavesThePanel) {
    Panels p;
    PassEraGate(p);
    p.tw.Advance(3.1f);
    ASSERT_TRUE(p.tw.Click("EraNextButton"));
    EXPECT_FALSE(p.Shown(PanelType::Year));
    // The click hides the panel at once, but the level is reloaded only by the next frame.
    p.tw.Step();
    EXPECT_EQ(p.reloads, 1);
    // The fallback of -1 keeps a missing key from passing for a stored era.
    EXPECT_EQ(engine::Prefs::GetInt(game::YearManager::YearKey, -1), 1);
    EXPECT_EQ(p.ShownPanels(), "Main+InGame") << "the new era starts on its menu";
}

TEST(YearPanel, AnEraBeyondTheCardsIsReportedAndTheOthersStillShow) {
    Panels p({{game::YearManager::YearKey, 3}});
    YearPanel* panel = PassEraGate(p);
    ASSERT_NE(panel, nullptr);
    // Era 4 has no card at index 4, so all four count as earlier eras and none pops.
    EXPECT_EQ(Faces(*panel), "unlocked unlocked unlocked unlocked");
    EXPECT_TRUE(p.tw.Logs().Contains("no card for era 4")) << "the message names the era";
    p.tw.Advance(3.1f);
    EXPECT_TRUE(NextButtonShown(p)) << "the player can still move on";
}
