// Player stats: the bounds of rate and range, the luck split, the floating text and its number forms.
#include "game/runner/PlayerStats.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Text3D.h"
#include "game/finish/UpgradePart.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using game::PlayerStats;

namespace {

// Builds a one-player world whose two inputs reach the stats by different routes: the fire rate
// through the GameConfig record, the base luck through the component's own JSON. The pointers
// belong to the world in `tw`, so they are valid only while the fixture lives.
struct StatsFixture {
    test::TestWorld tw;
    PlayerStats* stats = nullptr;
    GameObject* label = nullptr;

    explicit StatsFixture(float fireRate = 0.75f, float baseLuck = 0.0f) {
        // The record and the upgrade asset are added before the player is instantiated, because
        // the stats take their base values from the record when they are enabled.
        tw.AddContentFile("assets/GameConfig.json", R"({"type": "GameConfig", "FireRate": )" +
                                                        std::to_string(fireRate) +
                                                        R"(, "FireRange": 20, "Damage": 3, "Year": 1})");
        tw.AddContentFile(
            "assets/upgrades/Luck.json",
            R"({"type": "UpgradePart", "name": "Luck", "saveKey": "Luck", "eventType": "WheelLuckUpgradePurchased",
                              "defaultPrice": [100], "increasePrice": [50]})");
        // The text object starts inactive, so a test that finds it active knows a stat change has
        // shown it.
        GameObject* player = tw.Instantiate(
            R"({"name": "Player", "components": [{"type": "PlayerStats", "StatUpgradeText": "Text", "luckUpgrade": "Luck",
                 "BaseLuck": )" +
            std::to_string(baseLuck) + R"(}],
                "children": [{"name": "Text", "active": false, "components": [{"type": "Text3D"}]}]})");
        stats = player->GetComponent<PlayerStats>();
        // Dereferences the reference straight away: a "Text" child that did not resolve would
        // crash here, not fail an expectation.
        label = &stats->StatUpgradeText->GetGameObject();
    }
};

} // namespace

TEST(PlayerStats, ResetFromTheTuningRecordWhenEnabled) {
    StatsFixture f(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(f.stats->BaseRate, 3.0f);       // stored as the record has it...
    EXPECT_FLOAT_EQ(f.stats->GetTotalRate(), 2.0f); // ...read clamped
    EXPECT_FLOAT_EQ(f.stats->BaseRange, 20.0f);
    EXPECT_FLOAT_EQ(f.stats->BaseDamage, 3.0f);
    EXPECT_EQ(f.stats->BaseYear, 1);
    EXPECT_FLOAT_EQ(f.stats->BaseLuck, 4.0f); // the content's value is kept
    // An increase of nothing still writes the clamped result back, so the stored 3 becomes 2.
    f.stats->IncreaseRate(0.0f);
    EXPECT_FLOAT_EQ(f.stats->BaseRate, 2.0f);
}

TEST(PlayerStats, RateAndRangeStayWithinTheirBounds) {
    // A point of amount is worth 0.0066 of rate and 0.1 of range: 100 gives 0.75 + 0.66 = 1.41 and
    // 20 + 10 = 30. The amounts of 1000 and -1000 run into the bounds, 0.5 to 2 for rate and 15 to
    // 60 for range.
    const struct {
        float amount;
        float rate;
        float range;
    } cases[] = {{100, 1.41f, 30}, {1000, 2, 60}, {-1000, 0.5f, 15}, {50, 1.08f, 25}, {0, 0.75f, 20}};
    for (const auto& c : cases) {
        StatsFixture f;
        f.stats->IncreaseRate(c.amount);
        f.stats->IncreaseFireRange(c.amount);
        EXPECT_NEAR(f.stats->BaseRate, c.rate, 1e-5f) << c.amount;
        EXPECT_FLOAT_EQ(f.stats->GetTotalRange(), c.range) << c.amount;
    }
}

TEST(PlayerStats, LuckSplitsIntoShares) {
    // The rows fit a luck of whole base luck plus level minus one, held to 0..20, where each point
    // takes 3 from common and gives 2 to rare and 1 to epic. For 7.9 at level 1 that is 7: 65 - 21
    // = 44, 25 + 14 = 39, 10 + 7 = 17. For 18 at level 10 it is 27, held to 20.
    const struct {
        float baseLuck;
        int level;
        int common, rare, epic;
    } cases[] = {{0, 1, 65, 25, 10}, {7.9f, 1, 44, 39, 17}, {25, 1, 5, 65, 30},
                 {0, 6, 50, 35, 15}, {-3, 1, 65, 25, 10},   {18, 10, 5, 65, 30}};
    for (const auto& c : cases) {
        StatsFixture f(0.75f, c.baseLuck);
        Prefs::SetInt("Lucklevel", c.level); // read again at every use
        EXPECT_EQ(f.stats->CommonLuck(), c.common) << c.baseLuck << " L" << c.level;
        EXPECT_EQ(f.stats->RareLuck(), c.rare) << c.baseLuck << " L" << c.level;
        EXPECT_EQ(f.stats->EpicLuck(), c.epic) << c.baseLuck << " L" << c.level;
        // Checks the table itself, so that an edited row cannot expect shares that miss 100.
        EXPECT_EQ(c.common + c.rare + c.epic, 100);
    }
}

TEST(PlayerStats, TextsShowTheAmountAsPassed) {
    // Zero takes no sign, fractions lose their trailing zeros, and ten million must not turn into
    // exponent form.
    const struct {
        float amount;
        const char* stat;
        const char* text;
    } cases[] = {{12, "RATE", "+12 RATE"},        {2.5f, "RATE", "+2.5 RATE"}, {0, "RATE", "0 RATE"},
                 {-4, "RANGE", "-4 RANGE"},       {50, "RANGE", "+50 RANGE"},  {0.1f, "RANGE", "+0.1 RANGE"},
                 {1e7f, "RATE", "+10000000 RATE"}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerStats::StatText(c.amount, c.stat), c.text);
}

TEST(PlayerStats, FloatingTextPopsRisesAndHides) {
    StatsFixture f;
    f.stats->IncreaseFireRange(50);
    EXPECT_TRUE(f.label->ActiveSelf());
    // The text carries the 50 that was passed in, not the 5 units of range it is worth.
    EXPECT_EQ(f.stats->StatUpgradeText->text, "+50 RANGE");
    // At 0.6 s the label is at the top of its rise and at full size; by 1.6 s in total it has
    // shrunk and is hidden.
    f.tw.Advance(0.6f);
    EXPECT_FLOAT_EQ(f.label->GetTransform().LocalPosition().y, 4.5f);
    EXPECT_NEAR(f.label->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    f.tw.Advance(1.0f);
    EXPECT_FALSE(f.label->ActiveSelf());
}

TEST(PlayerStats, NewTextRestartsTheAnimationAndIsNotCutShort) {
    StatsFixture f;
    f.stats->IncreaseRate(10);
    f.tw.Advance(0.8f); // the first text is waiting to shrink
    f.stats->IncreaseRate(-5);
    EXPECT_EQ(f.stats->StatUpgradeText->text, "-5 RATE");
    // The restart puts the label back at its starting height within the call, before another frame
    // runs.
    EXPECT_FLOAT_EQ(f.label->GetTransform().LocalPosition().y, 0.0f);
    // This is 1.5 s after the first text but 0.7 s into the second. A hide left over from the
    // first animation would switch the label off here.
    f.tw.Advance(0.7f); // past the end of the first animation
    EXPECT_TRUE(f.label->ActiveSelf());
    EXPECT_NEAR(f.label->GetTransform().LocalScale().x, 1.0f, 0.05f);
    // The second text has now had 1.6 s of its own, the same span after which a lone text is
    // hidden.
    f.tw.Advance(0.9f);
    EXPECT_FALSE(f.label->ActiveSelf());
}
