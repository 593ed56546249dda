// The squad: starting soldiers from the upgrades, slot filling, the full-slots rule, the evolve pips,
// and the win when the squad empties.
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/runner/SoldierEvolveButton.h"
#include "tests/game/runner/SquadFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameEvent;
using game::Soldier;

namespace {

int Raised(game::EventManager& bus, GameEvent e, int& counter) {
    bus.SubscribeEvent(e, [&counter] { ++counter; });
    return counter;
}

} // namespace

TEST(SquadFormation, StartsWithTheBoughtSoldiersAtTheBoughtLevelInTheFirstSlots) {
    squadtest::Squad f(5, 3, 9);
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 3);
    f.tw.Advance(0.3f);
    for (int i = 0; i < 3; ++i) {
        Soldier* s = f.Member(i);
        EXPECT_EQ(s->GetEvolveValue(), 2);
        EXPECT_EQ(s->GetTransform().Parent(), &f.Slot(i));
        EXPECT_NEAR(glm::length(s->GetTransform().LocalPosition()), 0.0f, 1e-4f);
        EXPECT_TRUE(s->CanTakeDamage());
    }
    EXPECT_EQ(f.Slot(3).ChildCount(), 0u);
    EXPECT_FALSE(f.squad->SoldierPositionsIsFull());
}

TEST(SquadFormation, ExtraSoldiersGoBackToThePoolAndTheRuleStaysForTheLevel) {
    squadtest::Squad f(3, 4);
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 3);
    EXPECT_TRUE(f.squad->SoldierPositionsIsFull());

    f.Member(1)->Die();
    EXPECT_EQ(f.Slot(1).ChildCount(), 0u);                       // freed
    EXPECT_EQ(f.Member(1)->GetTransform().Parent(), &f.Slot(2)); // the others do not move up
    f.tw.Advance(0.5f);
    const size_t effects = f.pools->OutCount(game::PoolName::SoldierPurchaseFX);

    // Once full, a later soldier still takes the freed slot, is put back, and holds the slot.
    Soldier* late = f.Spawn(0);
    f.squad->AddSoldier(*late);
    EXPECT_FALSE(late->GetGameObject().ActiveSelf());
    EXPECT_FALSE(late->CanTakeDamage());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 2);
    EXPECT_EQ(late->GetTransform().Parent(), &f.Slot(1));
    EXPECT_EQ(f.Slot(1).ChildCount(), 1u);
    // It never joined: no purchase effect for it.
    f.tw.Advance(0.5f);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::SoldierPurchaseFX), effects);

    // Bought later in the level, a soldier finds no free slot and is put back where it stands.
    Prefs::SetInt("SoldierCountUpgradelevel", 5);
    f.bus->RaiseEvent(GameEvent::SoldierCountUpgradePurchased);
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 2);
    EXPECT_EQ(f.Slot(1).ChildCount(), 1u);
}

struct StoredCountCase {
    int storedLevel;
    int members;
    bool full;
};

class StoredSoldierCount : public testing::TestWithParam<StoredCountCase> {};

// The count comes from the preference store (or --pref-int); a damaged or hand-written value must not
// spawn one soldier per level in the first frame.
TEST_P(StoredSoldierCount, FillsAtMostTheSlotsInTheFirstFrame) {
    const StoredCountCase c = GetParam();
    squadtest::Squad f(4, c.storedLevel);
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), c.members);
    EXPECT_EQ(f.squad->SoldierPositionsIsFull(), c.full);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::CommonSoldier), static_cast<size_t>(c.members));
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredSoldierCount,
                         testing::Values(StoredCountCase{4, 4, false}, StoredCountCase{5, 4, true},
                                         StoredCountCase{2147483647, 4, true}));

TEST(SquadFormation, PurchasesEvolveTheStandingSoldiersAndAddOne) {
    squadtest::Squad f(5, 2, 1);
    Prefs::SetInt("SoldierEvolveUpgradelevel", 4);
    f.bus->RaiseEvent(GameEvent::SoldierEvolveUpgradePurchased);
    EXPECT_EQ(f.Member(0)->GetEvolveValue(), 1);
    EXPECT_EQ(f.Member(1)->GetEvolveValue(), 1);

    Prefs::SetInt("SoldierCountUpgradelevel", 3);
    f.bus->RaiseEvent(GameEvent::SoldierCountUpgradePurchased);
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 3);
    EXPECT_EQ(f.Member(2)->GetEvolveValue(), 1);
    EXPECT_EQ(f.Member(2)->GetTransform().Parent(), &f.Slot(2));
}

TEST(SquadFormation, ShootsFromGameStartAndPausesInTheMinigame) {
    squadtest::Squad f(5, 2);
    auto runShoot = [&](int i) {
        return f.Member(i)->GetSoldierAnimator()->GetAnimator()->GetBool("RunShoot");
    };
    f.tw.Advance(1.5f);
    EXPECT_FALSE(runShoot(0));
    game::GameManager::Instance()->StartGame();
    f.tw.Advance(1.1f); // the hit timer waits at most a second
    EXPECT_TRUE(runShoot(0));
    EXPECT_TRUE(runShoot(1));
    f.bus->RaiseEvent(GameEvent::MinigameEnter);
    EXPECT_FALSE(runShoot(0));
    f.bus->RaiseEvent(GameEvent::MinigameExit);
    f.tw.Advance(1.1f);
    EXPECT_TRUE(runShoot(1));
}

TEST(SquadFormation, TheLastSoldierOutWinsTheLevelOnce) {
    squadtest::Squad f(5, 2);
    int won = 0, ended = 0;
    Raised(*f.bus, GameEvent::GameWon, won);
    Raised(*f.bus, GameEvent::GameEnd, ended);
    game::GameManager::Instance()->StartGame();

    Soldier* stranger = f.Spawn(0);
    f.squad->RemoveSoldier(*stranger); // not a member: nothing happens
    f.Member(0)->Die();
    EXPECT_EQ(won, 0);
    f.Member(0)->Die();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(ended, 1);

    // A soldier that joins after the end and leaves again does not end the run twice.
    Soldier* again = f.Spawn(0);
    f.squad->AddSoldier(*again);
    again->Die();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(ended, 1);
}

struct PipCase {
    int level;
    int lit;
};

class EvolvePips : public testing::TestWithParam<PipCase> {};

TEST_P(EvolvePips, LightThePurchasesTowardTheNextLevel) {
    const PipCase c = GetParam();
    squadtest::Squad f(5, 0, c.level);
    GameObject* button = f.tw.Instantiate(R"({"name": "SoldierEvolveUpgradeButton",
        "components": [{"type": "SoldierEvolveButton", "evolveUpgrade": "SoldierEvolveUpgrade",
                        "countImage": ["P0", "P1"]}],
        "children": [{"name": "P0", "components": [{"type": "Image"}]}, {"name": "P1", "components": [{"type": "Image"}]}]})");
    f.tw.Step();
    auto* pips = button->GetComponent<game::SoldierEvolveButton>();
    EXPECT_EQ(pips->Count(), c.lit);
    for (int i = 0; i < 2; ++i) {
        const Color color = pips->countImage[static_cast<size_t>(i)]->color;
        EXPECT_EQ(color.g, i < c.lit ? 1.0f : 0.5f) << "pip " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EvolvePips,
                         testing::Values(PipCase{1, 0}, PipCase{2, 1}, PipCase{7, 0}, PipCase{9, 2}));
