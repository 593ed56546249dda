// One soldier: damage and model by evolve level, shooting from its animation events, and how it dies
// (finish objects, enemy bullets, the last soldier spared).
#include "engine/anim/Animator.h"
#include "tests/game/runner/SquadFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Bullet;
using game::PoolName;
using game::Soldier;
using game::SoldierAnimator;

namespace {

// Returns the first active child's name, or an empty string when no model is shown, which matches
// none of the expected names.
std::string ShownModel(const Soldier& s) {
    for (Transform* child : s.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) return child->GetGameObject().GetName();
    return "";
}

// A body with a kinematic trigger, tagged, that can touch a soldier.
GameObject& Touching(test::TestWorld& tw, const char* tag, const glm::vec3& at) {
    // The object is in place before it gets its collider and body, so it does not touch anything
    // at the origin on its way.
    GameObject& go = tw.Create(tag);
    go.SetTag(tag);
    go.GetTransform().SetPosition(at);
    go.AddComponent<SphereCollider>().isTrigger = true;
    go.AddComponent<Rigidbody>().isKinematic = true;
    return go;
}

} // namespace

// One level with the model it should show and the damage it should deal; the two part ways once
// the level leaves the range of models.
struct EvolveCase {
    int evolve;
    const char* model;
    float damage;
};

class SoldierEvolve : public testing::TestWithParam<EvolveCase> {};

// The model index is clamped to the three models, the damage is not: level 5 shows M2 but deals 2
// + 3 * 5 = 17, and level -1 shows M0 and deals 2 - 3 = -1.
TEST_P(SoldierEvolve, ShowsTheClampedModelAndDealsDamageByTheWholeLevel) {
    const EvolveCase c = GetParam();
    squadtest::Squad f;
    Soldier* s = f.Spawn(c.evolve);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ShownModel(*s), c.model);
    EXPECT_FLOAT_EQ(s->GetDamage(), c.damage);
    // The active animator must sit on the model that is shown, or shots would leave from a hidden
    // weapon.
    EXPECT_EQ(s->GetSoldierAnimator()->GetGameObject().GetName(), c.model);
}

// Three models, base damage 2, 3 per level.
INSTANTIATE_TEST_SUITE_P(Levels, SoldierEvolve,
                         testing::Values(EvolveCase{0, "M0", 2.0f}, EvolveCase{1, "M1", 5.0f},
                                         EvolveCase{5, "M2", 17.0f}, EvolveCase{-1, "M0", -1.0f}));

TEST(Soldier, EvolvesOnTheBusAndOnlyWhileInPlay) {
    squadtest::Squad f;
    Soldier* playing = f.Spawn(1);
    Soldier* pooled = f.Spawn(0);
    f.tw.Step();
    // Switched off by hand to stand for a soldier resting in its pool. The event must pass it by,
    // or it would come back into play at a level it never earned.
    pooled->GetGameObject().SetActive(false);
    f.bus->RaiseEvent(game::GameEvent::AllSoldiersEvolve);
    EXPECT_EQ(playing->GetEvolveValue(), 2);
    EXPECT_EQ(ShownModel(*playing), "M2");
    EXPECT_EQ(pooled->GetEvolveValue(), 0);
}

TEST(Soldier, ShootsBulletsOfItsPoolWithItsDamageOnceTheSquadShoots) {
    squadtest::Squad f(5, 1, 4); // one soldier at evolve level (4 - 1) / 3 = 1
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 1);
    game::GameManager::Instance()->StartGame();
    f.tw.Advance(3.0f);
    EXPECT_GT(f.pools->OutCount(PoolName::CommonBullet), 0u);
    std::vector<Bullet*> bullets;
    f.tw.GetWorld().FindObjectsOfType(bullets);
    ASSERT_FALSE(bullets.empty());
    for (Bullet* b : bullets) {
        // Evolve level 1 gives 2 + 3 = 5 damage, and the bullet shows the model of the same index.
        EXPECT_FLOAT_EQ(b->Damage(), 5.0f);
        EXPECT_EQ(b->bulletType, PoolName::CommonBullet);
        EXPECT_EQ(b->ModelIndex(), 1);
    }
    // Stopped: nothing stays out once the last flight is over.
    f.bus->RaiseEvent(game::GameEvent::MinigameEnter);
    f.tw.Advance(4.0f);
    EXPECT_EQ(f.pools->OutCount(PoolName::CommonBullet), 0u);
}

TEST(Soldier, AHeldBulletIsFiredOnlyIfStillOnItsWeaponAndGoesBackWhenShootingStops) {
    squadtest::Squad f;
    Soldier* s = f.Spawn(0);
    SoldierAnimator* a = s->GetSoldierAnimator();
    // The animation events are called by hand here, so the test does not depend on the timing of
    // the clip.
    a->SpawnBulletAnimEvent();
    Bullet* held = a->CurrentBullet();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetTransform().Parent(), a->bulletSpawnPos.Get());

    held->GetGameObject().SetActive(false); // a target took it
    // Firing must not bring back a bullet that was switched off while it was still on the weapon.
    a->FireBulletAnimEvent();
    EXPECT_FALSE(held->GetGameObject().ActiveSelf());

    a->SpawnBulletAnimEvent();
    held = a->CurrentBullet();
    a->ToggleRunShootAnimation(false);
    EXPECT_FALSE(held->GetGameObject().ActiveSelf());
    // The count includes the first bullet, which was merely deactivated, so switching a bullet off
    // is enough to return it to its pool.
    EXPECT_EQ(f.pools->OutCount(PoolName::CommonBullet), 0u);
}

TEST(Soldier, FiredBulletLeavesTheWeaponFacingForward) {
    squadtest::Squad f;
    Soldier* s = f.Spawn(2);
    // The soldier is turned by 40 degrees so that a bullet that kept its weapon's heading would
    // fail the forward check at the end.
    s->GetTransform().SetEulerAngles(glm::vec3(0.0f, 40.0f, 0.0f));
    SoldierAnimator* a = s->GetSoldierAnimator();
    a->SpawnBulletAnimEvent();
    a->FireBulletAnimEvent();
    // The animator still names the bullet after firing it, although the bullet has left the muzzle
    // and has no parent.
    Bullet* b = a->CurrentBullet();
    EXPECT_EQ(b->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(b->IsFlying());
    EXPECT_FLOAT_EQ(b->Damage(), 8.0f);
    EXPECT_NEAR(b->GetTransform().Forward().z, 1.0f, 1e-5f);
}

TEST(Soldier, AKindOutsideTheThreeShootsFromTheBulletPool) {
    squadtest::Squad f;
    Soldier* s = f.Spawn(0);
    EXPECT_EQ(s->GetSoldierAnimator()->GetBulletPoolName(), PoolName::CommonBullet);
    // The pool is worked out from the kind on each call, so changing the field takes effect at
    // once. Value 7 matches none of the kinds and falls back to the plain Bullet pool.
    s->soldierType = static_cast<game::SoldierType>(1);
    EXPECT_EQ(s->GetSoldierAnimator()->GetBulletPoolName(), PoolName::RareBullet);
    s->soldierType = static_cast<game::SoldierType>(7);
    EXPECT_EQ(s->GetSoldierAnimator()->GetBulletPoolName(), PoolName::Bullet);
}

TEST(Soldier, EnemyBulletKillsAMemberButNotTheLastOne) {
    squadtest::Squad f(5, 2);
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 2);
    f.tw.Advance(0.5f);
    // Both members are fetched before the first one dies, because Member indexes the active list
    // and that list then shrinks.
    Soldier* first = f.Member(0);
    Soldier* second = f.Member(1);

    GameObject& shot = Touching(f.tw, "EnemyBullet", first->GetTransform().Position());
    f.tw.Advance(0.1f);
    EXPECT_TRUE(first->IsDead());
    EXPECT_FALSE(shot.ActiveSelf());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 1);

    GameObject& again = Touching(f.tw, "EnemyBullet", second->GetTransform().Position());
    f.tw.Advance(0.1f);
    // The last soldier survives, but the bullet is used up all the same and the game goes on.
    EXPECT_FALSE(second->IsDead());
    EXPECT_FALSE(again.ActiveSelf());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 1);
    EXPECT_FALSE(game::GameManager::Instance()->IsGameEnded());
}

TEST(Soldier, OutsideTheSquadItIgnoresEnemyBullets) {
    squadtest::Squad f;
    Soldier* loose = f.Spawn(0);
    // Placed at x 20, far from the formation's slots at x 0 to 4, so no squad member can take the
    // shot in its stead.
    loose->GetTransform().SetPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    GameObject& shot = Touching(f.tw, "EnemyBullet", glm::vec3(20.0f, 0.0f, 0.0f));
    f.tw.Advance(0.1f);
    EXPECT_FALSE(loose->IsDead());
    EXPECT_TRUE(shot.ActiveSelf());
}

TEST(Soldier, AFinishObjectKillsEvenTheLastAndTheCorpseGoesAfterThreeRealSeconds) {
    squadtest::Squad f(5, 1);
    f.tw.Advance(0.5f);
    Soldier* last = f.Member(0);
    // At half speed a delay in game time would take twice as long, which sets the three real
    // seconds apart from scaled ones.
    Time::SetTimeScale(0.5f);
    Touching(f.tw, "FinishObject", last->GetTransform().Position());
    f.tw.Advance(0.1f);
    EXPECT_TRUE(last->IsDead());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 0);
    EXPECT_TRUE(game::GameManager::Instance()->IsGameEnded());
    // The body leaves the squad's hierarchy, so it does not travel on with the player.
    EXPECT_EQ(last->GetTransform().Parent(), nullptr);
    EXPECT_EQ(last->GetSoldierAnimator()->GetAnimator()->GetBool("RunShoot"), false);

    // 0.1 + 2.8 = 2.9 s have passed since the hit and the body is still there; the next 0.2 s make
    // 3.1 and it is gone.
    f.tw.Advance(2.8f);
    EXPECT_TRUE(last->GetGameObject().ActiveSelf());
    f.tw.Advance(0.2f);
    EXPECT_FALSE(last->GetGameObject().ActiveSelf());
    // The time scale is global state, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

TEST(Soldier, ADeadSoldierNoLongerTakesEnemyBulletsForTheSquad) {
    squadtest::Squad f(5, 2);
    f.tw.Advance(0.5f);
    Soldier* first = f.Member(0);
    first->Die();
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 1);
    // The shot lands on the fallen soldier while the survivor stands a slot away. It must stay
    // active, since a body that soaked up bullets would shield the squad.
    GameObject& shot = Touching(f.tw, "EnemyBullet", first->GetTransform().Position());
    f.tw.Advance(0.1f);
    EXPECT_TRUE(shot.ActiveSelf());
}
