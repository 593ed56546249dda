// Gates: how the sign reads, what bullets do to the value and to a block, which gates sink together,
// and what each kind of gate gives the run.
#include "tests/game/track/GateFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using game::Gate;
using game::PoolName;
using gatetest::GateTrack;
using gatetest::MaterialOf;

namespace {

// The leading comma lets results be chained and pasted straight into GateJson. Numbers get six
// decimals: Field("currentValue", -0.5f) gives , "currentValue": -0.500000.
std::string Field(std::string_view name, float value) {
    return ", \"" + std::string(name) + "\": " + std::to_string(value);
}

} // namespace

// ---------------------------------------------------------------- the sign

struct SignCase {
    float value;
    const char* text;
    bool green;
};

class GateSign : public testing::TestWithParam<SignCase> {};

// The value arrives with the JSON and no bullet is fired, so this checks the sign as the gate's
// first frame sets it up.
TEST_P(GateSign, ValueLabelAndColoursFollowTheTruncatedValueAndItsSign) {
    const SignCase c = GetParam();
    GateTrack t;
    Gate& gate = t.AddGate(Field("currentValue", c.value));
    EXPECT_EQ(gate.valueText->text, c.text);
    EXPECT_EQ(MaterialOf(gate, 0), c.green ? "Green0" : "Red0");
    EXPECT_EQ(MaterialOf(gate, 1), c.green ? "Green1" : "Red1");
    EXPECT_EQ(gate.upgradeAuraFX->ActiveSelf(), c.green);
    EXPECT_EQ(gate.downgradeAuraFX->ActiveSelf(), !c.green);
}

// The text drops the fraction towards zero, while plus sign and colour go by the full value. So
// 7.9 reads +7, -3.2 reads -3, and -0.5 reads 0 without a plus and in red, whereas a true 0 counts
// as green.
INSTANTIATE_TEST_SUITE_P(Values, GateSign,
                         testing::Values(SignCase{0.0f, "+0", true}, SignCase{-0.5f, "0", false},
                                         SignCase{7.9f, "+7", true}, SignCase{-3.2f, "-3", false}));

TEST(GateIncreaseLabel, ShowsOnlyWhenAskedWhiteWithAPlusOrRedWithItsMinus) {
    const struct {
        bool shown;
        int rate;
        const char* text;
        Color color;
    } cases[] = {{false, 5, "", Color::White()},
                 {true, 5, "+5", Color::White()},
                 {true, 0, "+0", Color::White()},
                 {true, -2, "-2", Color{1, 0, 0, 1}}};
    // One track carries all four gates; they stand 30 apart so that they stay separate.
    GateTrack t;
    float x = 0.0f;
    for (const auto& c : cases) {
        // x grows before it is used, so the gates stand at 30, 60, 90 and 120.
        Gate& gate = t.AddGate(std::string(", \"increaseByRate\": ") + (c.shown ? "true" : "false") +
                                   ", \"increaseRate\": " + std::to_string(c.rate),
                               x += 30.0f);
        Text3D& label = *gate.increaseText;
        EXPECT_EQ(label.GetGameObject().ActiveSelf(), c.shown) << c.rate;
        // A hidden label's text and colour are left open, so those two entries of the first row
        // are never compared.
        if (!c.shown) continue;
        EXPECT_EQ(label.text, c.text);
        // The green channel alone tells the two colours apart: 1 in white, 0 in red.
        EXPECT_EQ(label.color.g, c.color.g) << c.text;
    }
}

struct NameCase {
    const char* type;
    const char* label;
    const char* sprite; // "" for plain gates
};

class GateName : public testing::TestWithParam<NameCase> {};

TEST_P(GateName, PlainKindsShowTheirLabelAndNumberShotKindsTheirIconAndNoNumber) {
    const NameCase c = GetParam();
    // This one flag picks the font size and decides whether the icon or the number is expected to
    // show.
    const bool special = *c.sprite != '\0';
    GateTrack t;
    // The value is negative for every kind, so the red material can be checked even where the
    // number is hidden.
    Gate& gate = t.AddGate(std::string(R"(, "gateType": ")") + c.type + R"(", "currentValue": -3)");
    EXPECT_EQ(gate.nameText->text, c.label);
    EXPECT_FLOAT_EQ(gate.nameText->fontSize, special ? 6.0f : 9.0f);
    EXPECT_EQ(gate.icon->GetGameObject().ActiveSelf(), special);
    EXPECT_EQ(gate.valueText->GetGameObject().ActiveSelf(), !special);
    if (special) {
        // The expected names are the icons that GateTrack puts in its tuning record; change them
        // in both places together.
        EXPECT_EQ(gate.icon->GetMaterial().mainTexture, c.sprite);
    }
    EXPECT_EQ(MaterialOf(gate, 0), "Red0"); // every kind shows its sign in colour
}

// The label is not always the type's name: FireRange reads RANGE, and Year reads LEVEL.
INSTANTIATE_TEST_SUITE_P(Kinds, GateName,
                         testing::Values(NameCase{"FireRange", "RANGE", ""}, NameCase{"FireRate", "RATE", ""},
                                         NameCase{"Damage", "DAMAGE", ""}, NameCase{"Year", "LEVEL", ""},
                                         NameCase{"Money", "MONEY", ""},
                                         NameCase{"DoubleShoot", "DOUBLE SHOOT", "icons/double"},
                                         NameCase{"TripleShoot", "TRIPLE SHOOT", "icons/triple"}));

// ---------------------------------------------------------------- bullets

TEST(GateBullets, EachBulletIsSpentAndAddsItsDamageAndTheSignWobblesBackToRest) {
    GateTrack t;
    // The start is chosen so that the first hit crosses zero: -1 + 2.5 = 1.5. Text, material and
    // aura must all switch sides, not just the number.
    Gate& gate = t.AddGate(Field("currentValue", -1.0f));
    ASSERT_TRUE(t.Shoot(gate, 2.5f));
    EXPECT_FLOAT_EQ(gate.currentValue, 1.5f);
    EXPECT_EQ(gate.valueText->text, "+1");
    EXPECT_EQ(MaterialOf(gate, 0), "Green0");
    EXPECT_TRUE(gate.upgradeAuraFX->ActiveSelf());
    EXPECT_EQ(t.Out(PoolName::HitFX), 1u);
    // The slider shows a block's health, and this gate has no block.
    EXPECT_FALSE(gate.slider->GetGameObject().ActiveSelf());

    // A second hit while the first one's bend and shake still run: both settle flat.
    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    EXPECT_FLOAT_EQ(gate.currentValue, 2.5f);
    // The check has to come soon after the shot, while the lean still runs; the full second that
    // follows is there to let it end.
    t.tw.Step();
    EXPECT_GT(std::abs(glm::angle(gate.root->LocalRotation())), 0.01f); // leaning back
    t.tw.Advance(1.0f);
    EXPECT_NEAR(glm::angle(gate.root->LocalRotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::angle(gate.valueText->GetTransform().LocalRotation()), 0.0f, 1e-3f);
}

TEST(GateBlock, AbsorbsOneBulletPerPointWhateverTheDamageThenTheValueRises) {
    GateTrack t;
    // currentValue is not given, so the component's own default of 1 is the value the loop expects
    // to stay untouched.
    Gate& gate = t.AddGate(R"(, "isBlocked": true, "blockHealth": 3, "blockType": "plank")");
    Slider& slider = *gate.slider;
    EXPECT_TRUE(slider.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slider.maxValue, 3.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    for (int hit = 1; hit <= 3; ++hit) {
        // Damage of 10 against 3 points shows that a hit costs one point: health goes 3, 2, 1, 0,
        // and the slider hides when it reaches 0.
        ASSERT_TRUE(t.Shoot(gate, 10.0f)) << hit;
        EXPECT_FLOAT_EQ(gate.currentValue, 1.0f) << hit; // the last point's bullet does not count either
        EXPECT_EQ(gate.CurrentBlockHealth(), 3 - hit);
        EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(3 - hit));
        EXPECT_EQ(slider.GetGameObject().ActiveSelf(), hit < 3) << hit;
    }
    // HitFX belongs to hits on the value, so the three hits on the block must have left its pool
    // alone.
    EXPECT_EQ(t.Out(PoolName::HitFX), 0u);
    // With the block gone the same bullet counts in full: 1 + 10 = 11.
    ASSERT_TRUE(t.Shoot(gate, 10.0f));
    EXPECT_FLOAT_EQ(gate.currentValue, 11.0f);
    EXPECT_EQ(gate.valueText->text, "+11");
}

struct PiecesCase {
    const char* blockType;
    // Paths below the gate, in the order the pieces should fall; the test expects the first to go
    // first.
    std::vector<const char*> pieces;
};

class GateBlockPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(GateBlockPieces, EachHitKnocksOffTheFirstPieceAndTheLastHitAllThatRemain) {
    const PiecesCase& c = GetParam();
    GateTrack t;
    // Health of 2 is kept no higher than the number of pieces. With four planks the first hit
    // takes one and the second the other three; with two bricks each hit takes one.
    Gate& gate = t.AddGate(std::string(R"(, "isBlocked": true, "blockHealth": 2, "blockType": ")") +
                           c.blockType + "\"");
    auto active = [&] {
        std::vector<bool> out;
        // Looks the pieces up again at each call. The result of Find is used unchecked, so a path
        // missing from GateJson would crash rather than fail.
        for (const char* path : c.pieces)
            out.push_back(gate.GetTransform().Find(path)->GetGameObject().ActiveSelf());
        return out;
    };
    std::vector<bool> expected(c.pieces.size(), true);
    EXPECT_EQ(active(), expected);
    EXPECT_FALSE(gate.chains->ActiveSelf()); // only the block's own kind shows

    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    expected[0] = false;
    EXPECT_EQ(active(), expected);
    EXPECT_EQ(t.Out(PoolName::PlankFX), 1u);

    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    EXPECT_EQ(active(), std::vector<bool>(c.pieces.size(), false));
    // One debris effect is expected for each piece, also when several fall at once: four for
    // planks, two for bricks.
    EXPECT_EQ(t.Out(PoolName::PlankFX), c.pieces.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, GateBlockPieces,
                         testing::Values(PiecesCase{"plank",
                                                    {"Root/Planks/P0", "Root/Planks/P1", "Root/Planks/P2",
                                                     "Root/Planks/P3"}},
                                         PiecesCase{"brick", {"Root/Bricks/B0", "Root/Bricks/B1"}}));

TEST(GateBlock, AChainShowsAHitEachBulletAndBreaksOnTheLastPoint) {
    GateTrack t;
    // Chains have no pieces to lose. Each hit plays ChainHitFx, and the last adds ChainExplodeFx
    // to it, which is why the final counts are 2 and 1.
    Gate& gate = t.AddGate(R"(, "isBlocked": true, "blockHealth": 2, "blockType": "chain")");
    EXPECT_TRUE(gate.chains->ActiveSelf());
    EXPECT_FALSE(gate.planks[0]->ActiveSelf());
    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    EXPECT_TRUE(gate.chains->ActiveSelf());
    EXPECT_EQ(t.Out(PoolName::ChainHitFx), 1u);
    EXPECT_EQ(t.Out(PoolName::ChainExplodeFx), 0u);
    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    EXPECT_FALSE(gate.chains->ActiveSelf());
    EXPECT_EQ(t.Out(PoolName::ChainHitFx), 2u);
    EXPECT_EQ(t.Out(PoolName::ChainExplodeFx), 1u);
}

TEST(GateBlock, AnUnshownBlockStillHoldsAndTheSquadPassesWithoutEffectUntilItIsGone) {
    GateTrack t;
    // isBlocked false only hides the block; the health of 2 is what stops bullets and the squad.
    Gate& gate = t.AddGate(
        R"(, "gateType": "Damage", "currentValue": 5, "isBlocked": false, "blockHealth": 2)", -3.0f);
    // It stands 6 units away, close enough to sink with the first gate, so its staying up shows
    // that the blocked pass started no sinking.
    Gate& neighbour = t.AddGate(R"(, "gateType": "Damage")", 3.0f, 0.0f, "Neighbour");
    EXPECT_FALSE(gate.slider->GetGameObject().ActiveSelf());
    for (const auto& plank : gate.planks)
        EXPECT_FALSE(plank->ActiveSelf());

    // Nothing may change on this pass: damage stays at the fixture's 1 and no event is sent.
    t.RunThrough(-3.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.stats->BaseDamage, 1.0f);
    EXPECT_EQ(t.gateEnters, 0);
    EXPECT_FALSE(gate.GateDeactivated());
    EXPECT_FALSE(neighbour.GateDeactivated());
    EXPECT_EQ(t.Out(PoolName::GateEnterFX), 0u);

    // Two bullets use up the two points without touching the value. The next pass then pays out in
    // full: 1 + 5 = 6.
    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    ASSERT_TRUE(t.Shoot(gate, 1.0f));
    EXPECT_FLOAT_EQ(gate.currentValue, 5.0f);
    t.RunThrough(-3.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.stats->BaseDamage, 6.0f);
    EXPECT_EQ(t.gateEnters, 1);
}

// ---------------------------------------------------------------- running through

TEST(GateGroup, EnteringAGateSinksEveryGateWithinTenUnitsAndTheyIgnoreEverythingAfterwards) {
    GateTrack t;
    // The values 2, 4 and 8 differ so that the damage tells which gate paid: 1 + 2 = 3 means only
    // this one did. Near stands 6 units from it, Far 23.
    Gate& taken = t.AddGate(R"(, "gateType": "Damage", "currentValue": 2)", -3.0f, 0.0f, "Taken");
    Gate& near = t.AddGate(R"(, "gateType": "Damage", "currentValue": 4)", 3.0f, 0.0f, "Near");
    Gate& far = t.AddGate(R"(, "gateType": "Damage", "currentValue": 8)", 20.0f, 0.0f, "Far");

    t.RunThrough(-3.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.stats->BaseDamage, 3.0f);
    EXPECT_EQ(t.gateEnters, 1);
    EXPECT_EQ(t.Out(PoolName::GateEnterFX), 1u);
    EXPECT_FALSE(taken.center->ActiveSelf());
    EXPECT_TRUE(taken.GateDeactivated());
    EXPECT_TRUE(near.GateDeactivated());
    EXPECT_FALSE(far.GateDeactivated());

    // The neighbour neither takes bullets nor gives its upgrade any more.
    EXPECT_FALSE(t.Shoot(near, 5.0f));
    EXPECT_FLOAT_EQ(near.currentValue, 4.0f);
    t.RunThrough(3.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.stats->BaseDamage, 3.0f);
    EXPECT_EQ(t.gateEnters, 1);

    // A second is enough for the sinking to end: the gates go from height 0 to -10 and are then
    // switched off. Their components can still be read while inactive.
    t.tw.Advance(1.0f);
    EXPECT_FALSE(taken.GetGameObject().ActiveSelf());
    EXPECT_FALSE(near.GetGameObject().ActiveSelf());
    EXPECT_NEAR(near.GetTransform().Position().y, -10.0f, 1e-3f);
    EXPECT_TRUE(far.GetGameObject().ActiveSelf());
    // Far must still work as a gate, not merely be visible.
    EXPECT_TRUE(t.Shoot(far, 1.0f));
}

// Names the place where the test reads the result, which the switch below maps to a field.
enum class Stat { Range, Rate, Damage, Year, Money, Shoot };

struct EffectCase {
    const char* type;
    float value;
    Stat stat;
    float expected; // the stat after the gate; for Shoot the ShootType's number; for Money the change
};

class GateEffect : public testing::TestWithParam<EffectCase> {};

// Each case gets a fresh track, so the expected numbers start from the fixture's stats and not
// from an earlier gate's gain.
TEST_P(GateEffect, RunningThroughAppliesTheValueAsTheKindsUpgrade) {
    const EffectCase c = GetParam();
    GateTrack t;
    t.AddGate(std::string(R"(, "gateType": ")") + c.type + "\"" + Field("currentValue", c.value));
    game::Currency& wallet = *game::Currency::Instance();
    // Money is judged by its change, so the test does not depend on what the wallet holds at the
    // start.
    const float moneyBefore = wallet.CurrentCurrency();

    t.RunThrough(0.0f, 0.0f);
    float actual = 0.0f;
    switch (c.stat) {
    case Stat::Range:
        actual = t.stats->BaseRange;
        break;
    case Stat::Rate:
        actual = t.stats->BaseRate;
        break;
    case Stat::Damage:
        actual = t.stats->BaseDamage;
        break;
    case Stat::Year:
        actual = static_cast<float>(t.stats->BaseYear);
        break;
    case Stat::Money:
        actual = wallet.CurrentCurrency() - moneyBefore;
        break;
    case Stat::Shoot:
        // The enum is turned into a number so that all kinds can share the one float in
        // EffectCase.
        actual = static_cast<float>(t.shooter->shootType);
        break;
    }
    EXPECT_NEAR(actual, c.expected, 1e-4f) << c.type << " " << c.value;
    EXPECT_EQ(t.gateEnters, 1);
    // Gates of the other kinds must leave the shooter at Single.
    if (c.stat != Stat::Shoot) {
        EXPECT_EQ(t.shooter->shootType, game::ShootType::Single);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GateEffect,
    testing::Values(
        EffectCase{"FireRange", 50.0f, Stat::Range, 25.0f}, // 20 + 50 x 0.1
        EffectCase{"FireRange", -100.0f, Stat::Range, 15.0f},
        EffectCase{"FireRate", 10.0f, Stat::Rate, 1.066f}, EffectCase{"Damage", 2.5f, Stat::Damage, 3.5f},
        EffectCase{"Damage", -3.0f, Stat::Damage, -2.0f}, EffectCase{"Year", 1.9f, Stat::Year, 1.0f},
        EffectCase{"Year", -0.5f, Stat::Year, 0.0f}, EffectCase{"Money", 30.0f, Stat::Money, 30.0f},
        EffectCase{"DoubleShoot", 0.0f, Stat::Shoot, static_cast<float>(game::ShootType::Double)},
        EffectCase{"TripleShoot", -5.0f, Stat::Shoot, static_cast<float>(game::ShootType::Triple)}));

TEST(GateContentErrors, AGateOffTheGateLayerIsReportedByNameWithTheFix) {
    GateTrack t;
    std::string json = gatetest::GateJson("Stray", 0.0f, 0.0f, {});
    // 15 is the length of the text being replaced. The first match is the gate's own layer, as the
    // bricks give theirs by number. If GateJson's spacing changes, find fails and replace throws,
    // so the test cannot pass by accident.
    json.replace(json.find(R"("layer": "Gate")"), 15, R"("layer": "Default")");
    t.tw.Instantiate(json);
    t.tw.Step();
    // The count must be exactly 1: the error is expected once for the gate, with its name and the
    // layer it is on.
    EXPECT_EQ(t.tw.Logs().Count(LogLevel::Error,
                                "Gate \"Stray\": the trigger volume is on layer \"Default\"; put it "
                                "on the layer \"Gate\""),
              1);
}
