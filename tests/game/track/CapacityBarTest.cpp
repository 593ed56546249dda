// The capacity bar: the head start by bar-upgrade level, levels gained at each threshold with the
// surplus carried over, plinko rewards and purchases during the level, the weapon model of the era,
// the bar on screen and its part of the state dump.
#include "engine/core/StateRegistry.h"
#include "tests/game/track/BarFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using game::GameEvent;

namespace {

// The "CapacityBarHandler" object of the dump, key by key.
class CapacityDump final : public StateWriter {
public:
    // Holds numbers only, since flags and strings are dropped. A key written twice keeps its last
    // value.
    std::map<std::string, double> values;

    void Int(std::string_view key, int64_t value) override { Keep(key, static_cast<double>(value)); }
    void Float(std::string_view key, double value) override { Keep(key, value); }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        // The depth grows for every object, whatever its name, so that each EndObject finds its
        // match. Only an outermost object can switch recording on, so a nested object of the same
        // name is not mistaken for the handler's.
        if (depth++ == 0) inside = key == "CapacityBarHandler";
    }
    void EndObject() override {
        if (--depth == 0) inside = false;
    }
    // Arrays count as depth too: a number inside an array of the handler's object sits at depth 2
    // and is left out of the map.
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Keep(std::string_view key, double value) {
        if (inside && depth == 1) values[std::string(key)] = value;
    }
    int depth = 0;
    bool inside = false;
};

// Walks the state of everything registered at the time of the call, so a fixture must be alive and
// the result is a snapshot that later changes do not touch.
std::map<std::string, double> Dump() {
    CapacityDump dump;
    StateRegistry::WriteAll(dump);
    return dump.values;
}

struct HeadStartCase {
    const char* name;
    int barUpgradeLevel; // < 1: never bought, nothing stored
    const char* thresholds;
    int level;
    float value;
};

void PrintTo(const HeadStartCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadStart : public testing::TestWithParam<HeadStartCase> {};

// A step is the current threshold divided by 16. For QuarterSteps that is 40 / 16 = 2.5, and two
// upgrade levels give 5.
TEST_P(HeadStart, GivesOneSixteenthOfTheThresholdReachedPerUpgradeLevel) {
    const HeadStartCase c = GetParam();
    bartest::Bars f({.barUpgradeLevel = c.barUpgradeLevel, .thresholds = c.thresholds});
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), c.level);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), c.value);
    // The bar on screen shows the same, once its fill has run.
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.fill->Value(), c.value);
    // The level index starts at 0 while the label counts from 1.
    EXPECT_EQ(f.label->text, "Lv." + std::to_string(c.level + 1) + "\nCount");
}

// The damaged level works out as follows: 16 steps of 1 reach level 1, and 984 steps of 2 add
// 1968. With 32 holding past the end of the list, that is 61 more levels (1952) and 16 left over,
// so level 62 with value 16.
INSTANTIATE_TEST_SUITE_P(
    Levels, HeadStart,
    testing::Values(HeadStartCase{"NeverBought", 0, "[16, 32]", 0, 1.0f},
                    HeadStartCase{"Level1", 1, "[16, 32]", 0, 1.0f},
                    HeadStartCase{"Level3", 3, "[16, 32]", 0, 3.0f},
                    // Sixteen steps of 1 reach level 1; the four after it are sixteenths of 32.
                    HeadStartCase{"Level20CrossesALevel", 20, "[16, 32]", 1, 8.0f},
                    HeadStartCase{"QuarterSteps", 2, "[40, 80]", 0, 5.0f},
                    // A damaged stored level counts as 1000: 16 steps, then 984 of 2 past the end.
                    HeadStartCase{"DamagedLevelIsBounded", 2147483647, "[16, 32]", 62, 16.0f}),
    [](const testing::TestParamInfo<HeadStartCase>& info) { return std::string(info.param.name); });

TEST(CapacityBar, TheThresholdGainsOneLevelCarriesTheSurplusThenTellsOfTheIncrease) {
    bartest::Bars f; // starts at 1 of 16
    // Brings the value to 15, one short of the threshold. The events are cleared afterwards so
    // that the lists below hold only what the next increase raises.
    f.capacity->IncreaseCapacityValue(14.0f);
    f.events.clear();

    f.capacity->IncreaseCapacityValue(1.0f); // 16: exactly the threshold
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 1);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 0.0f);
    // The order matters here: the level is announced before the increase that caused it.
    EXPECT_EQ(f.events, (std::vector<std::string>{"CapacityLevelUp", "CapacityValueIncreased"}));
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.fill->maxValue, 32.0f);
    EXPECT_FLOAT_EQ(f.fill->Value(), 0.0f);
    EXPECT_EQ(f.label->text, "Lv.2\nCount");

    // The value is 0 and the threshold 32 at this point, so 35 leaves 3.
    f.capacity->IncreaseCapacityValue(35.0f); // 3 over the threshold of level 1
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 2);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 3.0f);
}

TEST(CapacityBar, OneIncreaseGainsAtMostOneLevel) {
    bartest::Bars f({.thresholds = "[16, 32, 64]"});
    f.events.clear();
    // The head start of 1 makes this 60. Taking off 16 leaves 44, which already exceeds the next
    // threshold of 32, yet the level rises once.
    f.capacity->IncreaseCapacityValue(59.0f); // 60: past 16 and the 32 after it
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 1);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 44.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"CapacityLevelUp", "CapacityValueIncreased"}));

    // Adding nothing still runs the threshold check: 44 - 32 = 12 and the level becomes 2.
    f.capacity->IncreaseCapacityValue(0.0f); // the surplus waited for the next increase
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 2);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 12.0f);
}

TEST(CapacityBar, ARewardRaisesTheLevelAndLeavesTheValueAndTheBar) {
    bartest::Bars f({.barUpgradeLevel = 3});
    f.tw.Advance(0.2f);
    f.events.clear();
    // The reward moves the level without an increase event, because no value was added.
    f.bus->RaiseEvent(GameEvent::CapacityReward);
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 1);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 3.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"CapacityLevelUp"}));
    f.tw.Advance(0.2f);
    // The handler is at level 1 by now, but the screen still shows the first threshold and Lv.1: a
    // reward alone does not refresh the bar.
    EXPECT_FLOAT_EQ(f.fill->maxValue, 16.0f);
    EXPECT_EQ(f.label->text, "Lv.1\nCount");
}

TEST(CapacityBar, APurchaseDuringTheLevelAddsASixteenthOfTheCurrentThreshold) {
    bartest::Bars f;
    f.capacity->IncreaseCapacityValue(15.0f); // level 1 of threshold 32, value 0
    // The purchase is worth one step, 32 / 16 = 2. Granting the head start again for both stored
    // levels would give 4.
    Prefs::SetInt("BarUpgradelevel", 2);
    f.bus->RaiseEvent(GameEvent::BarUpgradePurchased);
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 1);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 2.0f);
}

TEST(CapacityBar, PastTheLastThresholdTheLastOneHoldsAndSaysSoOnce) {
    // From 1, adding 15 gains level 1 and adding 16 gains level 2, both against the single
    // threshold of 16. Levels 1 and 2 each lie past the list, so the warning had more than one
    // chance to repeat.
    bartest::Bars f({.thresholds = "[16]"});
    f.capacity->IncreaseCapacityValue(15.0f);
    f.capacity->IncreaseCapacityValue(16.0f);
    f.capacity->IncreaseCapacityValue(3.0f);
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 2);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 3.0f);
    EXPECT_EQ(f.capacity->GetTargetEvolutionValue(), 16);
    int warnings = 0;
    for (const LogLine& line : f.tw.Logs().Lines())
        warnings += line.text.find("BarLevelUpThresholds") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(CapacityBar, WithoutThresholdsTheBarNeverLevelsUpAndSaysWhy) {
    bartest::Bars f({.thresholds = "[]"});
    // The total is exactly 100, so the head start added nothing either: without a threshold there
    // is no step to take a sixteenth of.
    f.capacity->IncreaseCapacityValue(100.0f);
    EXPECT_EQ(f.capacity->CapacityLevelIndex(), 0);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), 100.0f);
    EXPECT_TRUE(f.tw.Logs().Contains("GameConfig.BarLevelUpThresholds is empty"));
}

TEST(CapacityBar, TheDumpShowsValueLevelAndThreshold) {
    bartest::Bars f({.barUpgradeLevel = 3});
    f.capacity->IncreaseCapacityValue(15.0f);
    // The head start of 3 plus 15 is 18, which passes 16 and leaves 2 at level 1. The threshold in
    // the dump is therefore the one still to be reached, 32.
    const auto dump = Dump();
    EXPECT_DOUBLE_EQ(dump.at("value"), 2.0);
    EXPECT_DOUBLE_EQ(dump.at("level"), 1.0);
    EXPECT_DOUBLE_EQ(dump.at("threshold"), 32.0);
}

struct EraCase {
    const char* name;
    int era;
    const char* shown;
    bool warned;
};

void PrintTo(const EraCase& c, std::ostream* os) {
    *os << c.name;
}

class EraModel : public testing::TestWithParam<EraCase> {};

TEST_P(EraModel, TheFirstModelOfTheErasListShowsAtTheStart) {
    const EraCase c = GetParam();
    bartest::Bars f({.era = c.era});
    GameObject* models = f.tw.GetScene().FindRoot("Capacity");
    // Every model is checked, so a second one left showing fails the case as well as a wrong one.
    for (const char* name : {"Sling0", "Sling1", "Bow0"})
        EXPECT_EQ(models->GetTransform().Find(name)->GetGameObject().ActiveSelf(),
                  std::string(name) == c.shown)
            << name;
    EXPECT_EQ(f.capacity->GetCurrentGun(), &models->GetTransform().Find(c.shown)->GetGameObject());
    EXPECT_EQ(f.tw.Logs().Contains("no yearModels for era"), c.warned);
}

// The fixture lists models for two eras. Index 3 lies past them, so the last entry stands in and a
// warning is logged.
INSTANTIATE_TEST_SUITE_P(Eras, EraModel,
                         testing::Values(EraCase{"Sling", 0, "Sling0", false},
                                         EraCase{"Bow", 1, "Bow0", false},
                                         EraCase{"BeyondTheListShowsTheLast", 3, "Bow0", true}),
                         [](const testing::TestParamInfo<EraCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CapacityBar, AHeadStartPastTheFirstLevelLeavesTheModelsAlone) {
    // Sixteen steps of 1 fill the first threshold exactly, so the level is already 1 after the
    // first frame. An era is stored, so its absence is not what keeps the model hidden.
    bartest::Bars f({.barUpgradeLevel = 16, .era = 0});
    ASSERT_EQ(f.capacity->CapacityLevelIndex(), 1);
    EXPECT_FALSE(
        f.tw.GetScene().FindRoot("Capacity")->GetTransform().Find("Sling0")->GetGameObject().ActiveSelf());
}

TEST(UpgradeBar, TheFillRunsToTheValueUnlessToldToJump) {
    bartest::Bars f;
    // Lets the head start's own fill finish at 1, which makes 1 the lower bound for the check
    // after one frame.
    f.tw.Advance(0.2f);
    f.bar->OnBarValueChanged(9.0f, 16.0f, 0, true);
    f.tw.Step();
    EXPECT_GT(f.fill->Value(), 1.0f);
    EXPECT_LT(f.fill->Value(), 9.0f);
    // A second change lands the first at once and runs on from there.
    f.bar->OnBarValueChanged(12.0f, 16.0f, 0, true);
    // No frame passes between the call and this check, so the 9 was set within the call itself.
    EXPECT_FLOAT_EQ(f.fill->Value(), 9.0f);
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.fill->Value(), 12.0f);

    // Jumping drops a running fill: it never writes over the value set.
    f.bar->OnBarValueChanged(2.0f, 16.0f, 0, true);
    // One frame gets the fill toward 2 under way. If the jump left it running, the wait further
    // down would give it time to overwrite the 5.
    f.tw.Step();
    f.bar->OnBarValueChanged(5.0f, 20.0f, 3, false);
    EXPECT_FLOAT_EQ(f.fill->Value(), 5.0f);
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.fill->Value(), 5.0f);
    EXPECT_FLOAT_EQ(f.fill->maxValue, 20.0f);
    EXPECT_EQ(f.label->text, "Lv.4\nCount");
}

TEST(UpgradeBar, AWonRewardPopsTheBarOnceAtTheMinigameExit) {
    bartest::Bars f;
    f.tw.Advance(0.5f);
    auto* fx = f.tw.GetScene()
                   .FindRoot("Hud")
                   ->GetTransform()
                   .Find("Fx")
                   ->GetGameObject()
                   .GetComponent<ParticleEmitter>();
    // Stopped and cleared first, so that a later IsPlaying can only be due to the minigame exit.
    fx->Stop(true, true);
    Transform& hud = f.bar->GetTransform();

    f.bus->RaiseEvent(GameEvent::MinigameExit); // nothing won
    f.tw.Step(3);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FLOAT_EQ(hud.LocalScale().x, 1.0f);

    // Winning only marks the reward as pending, and the exit event plays it.
    f.bar->wonCapacityReward(true);
    f.bus->RaiseEvent(GameEvent::MinigameExit);
    // The exit uses up the mark, so a later exit without a new win finds nothing pending.
    EXPECT_FALSE(f.bar->wonAnReward);
    EXPECT_TRUE(fx->IsPlaying());
    f.tw.Advance(0.1f);
    // Checked in the middle of the pop, because the scale is back at 1 when it ends and the final
    // check alone would pass without any pop.
    EXPECT_NE(hud.LocalScale().x, 1.0f);
    f.tw.Advance(0.5f);
    EXPECT_FLOAT_EQ(hud.LocalScale().x, 1.0f);
}

} // namespace
