// The reward box as the player sees it: every object it takes in counts toward the current reward,
// rewards come in order and the last one repeats, each kind pays what it says, the info text colours a
// soldier kind's name, and the vases show the next reward in front and "?" behind.
#include "engine/render/Material.h"
#include "game/core/Currency.h"
#include "game/minigames/PlinkoReward.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/track/UpgradeBarManager.h"
#include "tests/game/minigames/PlinkoFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using game::PlinkoReward;
using game::PlinkoRewardType;
using game::RewardBox;
using plinkotest::AreaOrigin;
using plinkotest::Board;
using plinkotest::Settings;

namespace {

// Each requirement counts from zero after the reward before it, so payments fall on the 5th, 15th
// and 25th object.
constexpr const char* SoldiersThenMoney =
    R"([{"type": "ExtraCommonSoldier", "rewardValue": 2, "requiredAmount": 5},
        {"type": "ExtraMoney", "rewardValue": 50, "requiredAmount": 10}])";

// Tests compare this with a reading taken at their start, so they do not depend on how much money
// a board begins with.
float Money() {
    return game::Currency::Instance()->CurrentCurrency();
}

TEST(RewardBox, PaysTheRewardsInOrderAndRepeatsTheLast) {
    // The soldier reward places its soldiers relative to the current area, so this board needs
    // one.
    Board f(Settings{.rewards = SoldiersThenMoney, .area = true});
    const float money = Money();
    EXPECT_EQ(f.CounterText(), "0/5");
    f.Arrive(4);
    EXPECT_EQ(f.CounterText(), "4/5");
    EXPECT_TRUE(f.manager->soldiers.empty());

    f.Arrive(1);
    EXPECT_EQ(f.manager->soldiers.size(), 2u) << "the 5th object gives two common soldiers";
    EXPECT_EQ(f.pools->OutCount(game::PoolName::CommonSoldier), 2u);
    EXPECT_EQ(f.CounterText(), "0/10");
    // The position in the reward list: it moves from 0 to 1 and the display switches to the second
    // requirement.
    EXPECT_EQ(f.plinko->RewardCounter(), 1);

    // Nine of ten: one short of the requirement, nothing may be paid yet.
    f.Arrive(9);
    EXPECT_FLOAT_EQ(Money(), money);
    f.Arrive(1);
    EXPECT_FLOAT_EQ(Money(), money + 50.0f) << "the 15th object gives the money";
    // With two rewards, 1 is the last valid position, so the counter must stop there and not run
    // past the list.
    EXPECT_EQ(f.plinko->RewardCounter(), 1) << "the box stays on the last reward";
    EXPECT_EQ(f.CounterText(), "0/10");
    // 4 + 1 + 9 + 1 + 10 makes 25 arrivals in all.
    f.Arrive(10);
    EXPECT_FLOAT_EQ(Money(), money + 100.0f) << "and the 25th gives it again";
    // Repeating the last reward must not bring back the soldiers of the first.
    EXPECT_EQ(f.manager->soldiers.size(), 2u);
}

TEST(RewardBox, ARequirementOfZeroIsMetByEveryArrival) {
    Board f(Settings{.rewards = R"([{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 0}])"});
    const float money = Money();
    f.Arrive(3);
    // Three arrivals at 1 each; a single payment for the whole group would fail here.
    EXPECT_FLOAT_EQ(Money(), money + 3.0f);
    EXPECT_EQ(f.CounterText(), "0/0");
    // This total keeps running across rewards, unlike the box's own counter, which went back to 0
    // after each payment.
    EXPECT_EQ(f.plinko->plinkoObjectCounter, 3);
}

TEST(RewardBox, CountsOnlyPlinkoObjects) {
    // The stray has the ball's tag, a collider and a body but no PlinkoObject component, so the
    // tag alone must not be enough to be counted.
    Board f(Settings{.more = R"(, {"name": "Stray", "tag": "PlinkoBall", "transform": {"position": [0, 8, 0]},
                                 "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody"}]})"});
    f.tw.Step(3);
    EXPECT_EQ(f.box->Counter(), 0);
    // The box also leaves the stray switched on; it does not put away what it does not count.
    EXPECT_TRUE(f.tw.GetScene().FindRoot("Stray")->ActiveSelf());
}

// One reward and everything it may change. Whatever a case leaves out stays at zero, empty or
// false and is checked as such, so a kind that also pays something else fails.
struct KindCase {
    const char* name;
    PlinkoReward reward;
    std::vector<std::string> events;
    size_t common = 0, rare = 0, epic = 0;
    // The gain over the money held before the reward, not the final balance.
    float money = 0.0f;
    bool capacityEffect = false;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class Kinds : public testing::TestWithParam<KindCase> {};

TEST_P(Kinds, EachKindPaysWhatItSays) {
    const KindCase c = GetParam();
    // All cases share one board with the player stats and the upgrade bar, so a kind that should
    // leave them alone is tested with them present.
    Board f(Settings{.area = true, .more = R"(, {"template": "templates/PlayerStats"},
                        {"name": "Bar", "components": [{"type": "UpgradeBarManager"}]})"});
    const float money = Money();
    // The reward is paid directly, without the box, so the requirement of 1 in each case has no
    // effect.
    c.reward.GetTheReward();
    // Compares the whole list, so a missing, repeated or additional event fails.
    EXPECT_EQ(f.events, c.events);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::CommonSoldier), c.common);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::RareSoldier), c.rare);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::EpicSoldier), c.epic);
    // Soldiers taken from the pools must also be listed with the manager, one entry for each.
    EXPECT_EQ(f.manager->soldiers.size(), c.common + c.rare + c.epic);
    EXPECT_FLOAT_EQ(Money(), money + c.money);
    EXPECT_EQ(game::UpgradeBarManager::Instance()->wonAnReward, c.capacityEffect);
}

// A number that matches no kind in the list, used to check the fallback for payment, text and
// picture.
const auto Outside = static_cast<PlinkoRewardType>(9);

// The value means different things by kind: evolving and capacity raise their event once per unit,
// soldiers come in that number, while money and fire rate use it as an amount. A fire rate of 100
// therefore raises a single GateEnter.
INSTANTIATE_TEST_SUITE_P(
    Rewards, Kinds,
    testing::Values(KindCase{"EvolveTwice",
                             {PlinkoRewardType::EvolveSoldiers, 2, 1},
                             {"AllSoldiersEvolve", "AllSoldiersEvolve"}},
                    KindCase{"TwoCommonSoldiers", {PlinkoRewardType::ExtraCommonSoldier, 2, 1}, {}, 2},
                    KindCase{"ARareSoldier", {PlinkoRewardType::ExtraRareSoldier, 1, 1}, {}, 0, 1},
                    KindCase{"AnEpicSoldier", {PlinkoRewardType::ExtraEpicSoldier, 1, 1}, {}, 0, 0, 1},
                    KindCase{"Money", {PlinkoRewardType::ExtraMoney, 50, 1}, {}, 0, 0, 0, 50.0f},
                    KindCase{"FireRate", {PlinkoRewardType::FireRate, 100, 1}, {"GateEnter"}},
                    KindCase{"TwoCapacityLevels",
                             {PlinkoRewardType::SoldierWheelCount, 2, 1},
                             {"CapacityReward", "CapacityReward"},
                             0,
                             0,
                             0,
                             0.0f,
                             true},
                    KindCase{"AKindOutsideTheListPaysNothing", {Outside, 3, 1}, {}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(PlinkoReward, FireRateRaisesTheRateAsTheStatItselfDoes) {
    Board f(Settings{.more = R"(, {"template": "templates/PlayerStats"})"});
    game::PlayerStats& stats = *game::PlayerStats::Instance();
    const float start = stats.BaseRate;
    PlinkoReward{PlinkoRewardType::FireRate, 100, 1}.GetTheReward();
    const float rewarded = stats.BaseRate;
    // Back to the starting rate, so the direct call works from the same base as the reward did.
    // The test then compares two results and needs no copy of the formula.
    stats.BaseRate = start;
    stats.IncreaseRate(100.0f);
    EXPECT_FLOAT_EQ(rewarded, stats.BaseRate);
    // Without this check, two calls that changed nothing would also pass as equal.
    EXPECT_GT(rewarded, start);
}

TEST(PlinkoReward, NewSoldiersAppearBesideTheCurrentArea) {
    Board f(Settings{.area = true});
    PlinkoReward{PlinkoRewardType::ExtraCommonSoldier, 1, 1}.GetTheReward();
    PlinkoReward{PlinkoRewardType::ExtraRareSoldier, 1, 1}.GetTheReward();
    PlinkoReward{PlinkoRewardType::ExtraEpicSoldier, 1, 1}.GetTheReward();
    // Stops the test if a soldier is missing, because the loop below reads three entries.
    ASSERT_EQ(f.manager->soldiers.size(), 3u);
    // Common soldiers appear 3 to the left of the area and 5 ahead; rare and epic ones share a
    // place 6 to the left.
    const glm::vec3 expected[] = {AreaOrigin + glm::vec3(-3, 0, 5), AreaOrigin + glm::vec3(-6, 0, 5),
                                  AreaOrigin + glm::vec3(-6, 0, 5)};
    for (size_t i = 0; i < 3; ++i) {
        game::Soldier* soldier = f.manager->soldiers[i].Get();
        EXPECT_NEAR(glm::distance(soldier->GetTransform().Position(), expected[i]), 0.0f, 1e-4f) << i;
        // All three kinds begin unevolved; the kind decides the pool, not the evolve value.
        EXPECT_EQ(soldier->GetEvolveValue(), 0);
    }
}

// The text and picture expected for one kind of reward.
struct TextCase {
    PlinkoRewardType type;
    const char* description; // with the value 2
    const char* sprite;
};

TEST(PlinkoReward, DescribesEachKindWithItsValueAndPicture) {
    Board f;
    const TextCase cases[] = {
        {PlinkoRewardType::EvolveSoldiers, "Evolve +2", "icons/reward_evolve.png"},
        {PlinkoRewardType::ExtraCommonSoldier, "Common Soldier\n +2", "icons/reward_soldier.png"},
        {PlinkoRewardType::ExtraRareSoldier, "Rare Soldier\n +2", "icons/reward_soldier.png"},
        {PlinkoRewardType::ExtraEpicSoldier, "Epic Soldier\n +2", "icons/reward_soldier.png"},
        {PlinkoRewardType::ExtraMoney, "Money +2", "icons/reward_money.png"},
        {PlinkoRewardType::FireRate, "Fire Rate\n +2", "icons/reward_firerate.png"},
        {PlinkoRewardType::SoldierWheelCount, "Capacity LevelUp\n +2", "icons/reward_capacity.png"},
        {Outside, "9", "icons/reward_soldier.png"},
    };
    for (const TextCase& c : cases) {
        // Value and requirement differ on purpose of the check: a text built from the requirement
        // would show 1 instead of 2.
        const PlinkoReward reward{c.type, 2, 1};
        EXPECT_EQ(reward.GetDescription(), c.description);
        EXPECT_EQ(reward.GetSprite(), c.sprite) << c.description;
    }
}

TEST(RewardBox, ColoursTheFirstWordOfASoldierKind) {
    Board f;
    // A word ends at the first space or at the end of the text. Only the three soldier words have
    // a colour, so "Money +50" comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Common Soldier\n +2", "<color=#00FF00>Common</color> Soldier\n +2"},
        {"Rare Soldier\n +1", "<color=#0000FF>Rare</color> Soldier\n +1"},
        {"Epic Soldier\n +1", "<color=#9933CC>Epic</color> Soldier\n +1"},
        {"Money +50", "Money +50"},
        {"Rare", "<color=#0000FF>Rare</color>"},
        {"", ""},
        // Already coloured: its first word is the markup, left alone.
        {"<color=#0000FF>Rare</color> Soldier\n +1", "<color=#0000FF>Rare</color> Soldier\n +1"},
    };
    for (const auto& [text, coloured] : cases)
        EXPECT_EQ(RewardBox::ColorFirstWord(text), coloured) << text;
}

TEST(RewardBox, TheInfoShowsTheCurrentRewardColouredWithItsPicture) {
    Board f(Settings{.rewards = R"([{"type": "ExtraRareSoldier", "rewardValue": 1, "requiredAmount": 4}])"});
    // The container's resting height is checked below, so the slide has to be finished first.
    f.tw.Advance(1.0f); // the info slides in
    const Text3D& info = *f.box->infoText;
    EXPECT_EQ(info.text, "<color=#0000FF>Rare</color> Soldier\n +1");
    EXPECT_FLOAT_EQ(info.fontSize, RewardBox::InfoFontSize);
    MeshRenderer& picture = *f.box->rewardImage;
    EXPECT_TRUE(picture.IsEnabled());
    EXPECT_EQ(picture.GetMaterial().mainTexture, "icons/reward_soldier.png");
    EXPECT_NEAR(f.box->rewardInfoContainer->LocalPosition().y, RewardBox::InfoRestY, 1e-4f);
}

// Reads the names in row order, front vase first, so one comparison covers both the texts and the
// order.
std::vector<std::string> VaseNames(const RewardBox& box) {
    std::vector<std::string> names;
    for (const auto& vase : box.vases)
        names.push_back(vase->RewardNameText()->text);
    return names;
}

TEST(RewardBox, TheFrontVaseShowsTheNextRewardAndTheOthersAQuestionMark) {
    Board f(Settings{.rewards = SoldiersThenMoney});
    EXPECT_EQ(VaseNames(*f.box), (std::vector<std::string>{"Common Soldier\n +2", "?", "?"}));
    EXPECT_TRUE(f.box->vases[0]->RewardImage()->IsEnabled());
    EXPECT_EQ(f.box->vases[0]->RewardImage()->GetMaterial().mainTexture, "icons/reward_soldier.png");
    // The picture has to be hidden along with the name, or it would give away a later reward.
    EXPECT_FALSE(f.box->vases[1]->RewardImage()->IsEnabled()) << "no picture behind";
    EXPECT_FALSE(f.box->vases[2]->RewardImage()->IsEnabled());
}

TEST(RewardBox, EachRewardShufflesTheVasesByOne) {
    Board f(Settings{.rewards = SoldiersThenMoney, .area = true});
    // Keeps the vases themselves, because the shuffle reorders the list and an index would then
    // mean another vase.
    game::PlinkoVase* first = f.box->vases[0].Get();
    game::PlinkoVase* second = f.box->vases[1].Get();
    game::PlinkoVase* third = f.box->vases[2].Get();
    // Meets the first requirement of 5, which pays the soldiers and starts the shuffle.
    f.Arrive(5);
    EXPECT_TRUE(f.box->IsShuffling());
    f.tw.Advance(1.1f); // the shuffle takes a second of game time
    EXPECT_FALSE(f.box->IsShuffling());
    EXPECT_EQ(f.box->vases[0].Get(), second);
    EXPECT_EQ(f.box->vases[1].Get(), third);
    EXPECT_EQ(f.box->vases[2].Get(), first);
    // The vase that moved up now names the second reward; it showed a question mark while it stood
    // behind.
    EXPECT_EQ(VaseNames(*f.box), (std::vector<std::string>{"Money +50", "?", "?"}));
    // The row stands at x = 0, 1.5 and 3, so a turn moves two vases forward by one place and sends
    // the front one to 3.
    EXPECT_NEAR(second->GetTransform().LocalPosition().x, RewardBox::FrontVaseX, 1e-4f);
    EXPECT_NEAR(third->GetTransform().LocalPosition().x, RewardBox::SecondVaseX, 1e-4f);
    EXPECT_NEAR(glm::distance(first->GetTransform().LocalPosition(), glm::vec3(3.0f, -0.75f, 0.0f)), 0.0f,
                1e-4f)
        << "the old front vase waits at the back of the row";
}

TEST(RewardBox, ARewardDuringAShuffleLandsTheShuffleFirst) {
    Board f(Settings{.rewards = R"([{"type": "ExtraMoney", "rewardValue": 1, "requiredAmount": 1}])"});
    game::PlinkoVase* first = f.box->vases[0].Get();
    f.Arrive(1);
    // If this turn began from half-moved vases, they would end up off their places; the first turn
    // has to be completed before it starts.
    f.Arrive(1); // a second reward a few frames later
    f.tw.Advance(1.2f);
    // In a row of three the first vase goes from place 0 to 2 with one turn and to 1 with the
    // next.
    EXPECT_EQ(f.box->vases[1].Get(), first) << "two rewards, two turns of the row";
    for (size_t i = 0; i < 3; ++i) {
        const glm::vec3 at = f.box->vases[i]->GetTransform().LocalPosition();
        // Places 0, 1 and 2 are at x = 0, 1.5 and 3.
        EXPECT_NEAR(at.x, 1.5f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_NEAR(at.y, -0.75f, 1e-4f) << i;
    }
}

TEST(PlinkoStartPanel, ShowsAtMinigameEnterAndHidesAtTheFirstDrag) {
    // The component sits on the parent, which stays active, and switches just the child. The child
    // starts hidden, so the panel has to show it.
    Board f(Settings{
        .area = true,
        .more =
            R"(, {"name": "StartPanel", "components": [{"type": "PlinkoStartPanel", "root": "StartPanel/Prompt"}],
                                  "children": [{"name": "Prompt", "active": false}]})"});
    GameObject& prompt =
        f.tw.GetScene().FindRoot("StartPanel")->GetTransform().Find("Prompt")->GetGameObject();
    EXPECT_FALSE(prompt.ActiveSelf());
    f.bus->RaiseEvent(game::GameEvent::MinigameEnter);
    EXPECT_TRUE(prompt.ActiveSelf());
    // The drag starts the game, and that start is what takes the prompt away.
    f.Drag();
    EXPECT_EQ(f.Count("PlinkoStarted"), 1);
    EXPECT_FALSE(prompt.ActiveSelf());
}

} // namespace
