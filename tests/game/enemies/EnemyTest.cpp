// Enemies: health and hits, the walk's pause and resume, death (once) with its balls and the extra
// count, the attack between GameStart and GameWon with its pause in the minigame, the bullets'
// flight and what they do to the squad, the side-to-side walk, the dump, and the shipped templates.
#include "tests/game/enemies/EnemyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using enemytest::EnemyTemplate;
using enemytest::Enemies;
using game::Enemy;
using game::EnemyAnimController;
using game::EnemyBullet;
using game::EnemyLeftRightMovement;
using game::GameEvent;
using game::PoolName;

namespace {

// The enemy must carry an EnemyAnimController on the same object, as those built by EnemyTemplate
// do.
EnemyAnimController& Attack(Enemy& e) {
    return *e.GetGameObject().GetComponent<EnemyAnimController>();
}

// Balls waiting in the pool are inactive and are not found, so an empty result means none has been
// sprayed.
std::vector<game::PlinkoBallObject*> Balls(test::TestWorld& tw) {
    std::vector<game::PlinkoBallObject*> out;
    tw.GetWorld().FindObjectsOfType(out);
    return out;
}

// Compares whole texts, so looking for "4" is not satisfied by a label that reads "14".
bool Has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST(Enemy, AHitStopsTheWalkWhichResumesOnlyAfterQuietSeconds) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, R"("movement": true)"), {1.0f, 0.0f, 10.0f});
    EnemyLeftRightMovement* walk = e.enemyMovement.Get();
    Animator* a = e.animator.Get();
    ASSERT_NE(walk, nullptr);
    // At 4 units per second, 0.3 s is 1.2 units, which takes the walker from 1 to about 2.2.
    f.tw.Advance(0.3f);
    ASSERT_TRUE(walk->IsWalking());
    EXPECT_GT(e.GetTransform().Position().x, 1.5f);

    GameObject& bullet = f.Hit(e, 4.0f);
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_FLOAT_EQ(e.enemyHealth, 26.0f);
    EXPECT_FLOAT_EQ(e.healthSlider->Value(), 26.0f);
    EXPECT_FLOAT_EQ(e.healthSlider->maxValue, 30.0f);
    EXPECT_EQ(f.Out(PoolName::HitFX), 1u);
    EXPECT_TRUE(Has(f.Texts(), "4"));
    EXPECT_EQ(f.HitSounds(), 1u);
    // The hit stops the walk and clears both walk flags, so the animator does not go on stepping
    // on the spot.
    EXPECT_FALSE(walk->IsWalking());
    EXPECT_FALSE(a->GetBool("WalkLeft"));
    EXPECT_FALSE(a->GetBool("WalkRight"));
    const float stoodAt = e.GetTransform().Position().x;

    f.tw.Advance(1.0f);
    EXPECT_FLOAT_EQ(e.GetTransform().Position().x, stoodAt);
    f.Hit(e, 4.0f); // within the wait: it starts again
    // Over 2 s have passed since the first hit but just 1.05 s since the second. Standing still
    // here shows that the second hit restarted the wait and did not leave the first one running.
    f.tw.Advance(1.0f);
    EXPECT_FALSE(walk->IsWalking());
    EXPECT_FLOAT_EQ(e.GetTransform().Position().x, stoodAt);
    // Now about 1.45 s after the second hit, so the wait ends somewhere between 1.05 and 1.45 s.
    f.tw.Advance(0.4f);
    EXPECT_TRUE(walk->IsWalking());
    EXPECT_NE(e.GetTransform().Position().x, stoodAt);
}

// start goes into the template as the enemy's health, and left is the health expected after one
// Damage call.
struct HealthCase {
    const char* name;
    float start;
    float damage;
    float left;
    bool dead;
};

class EnemyHealth : public ::testing::TestWithParam<HealthCase> {};

// The clamp happens when damage is taken: 250 - 10 = 240 is cut to 100, while the bar's maximum
// stays at 250. Damage is called directly, so no bullet, effect or frame is involved.
TEST_P(EnemyHealth, StaysWithinZeroAndAHundredAndTheBarKeepsTheStartAsItsMaximum) {
    const HealthCase c = GetParam();
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate(R"("enemyHealth": )" + std::to_string(c.start)), {0.0f, 0.0f, 10.0f});
    e.Damage(c.damage);
    EXPECT_FLOAT_EQ(e.enemyHealth, c.left);
    EXPECT_FLOAT_EQ(e.healthSlider->maxValue, c.start);
    EXPECT_FLOAT_EQ(e.healthSlider->Value(), c.left);
    EXPECT_EQ(e.IsDead(), c.dead);
}

// Damage that is not a number is ignored and leaves 30, while infinite damage counts as a kill. In
// Overkill, 30 - 45 = -15 is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyHealth,
    ::testing::Values(HealthCase{"AboveTheBound", 250.0f, 10.0f, 100.0f, false},
                      HealthCase{"Plain", 30.0f, 10.0f, 20.0f, false},
                      HealthCase{"Overkill", 30.0f, 45.0f, 0.0f, true},
                      HealthCase{"Exact", 30.0f, 30.0f, 0.0f, true},
                      HealthCase{"NotANumber", 30.0f, std::numeric_limits<float>::quiet_NaN(), 30.0f, false},
                      HealthCase{"Infinite", 30.0f, std::numeric_limits<float>::infinity(), 0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Enemy, DiesOnceSpraysItsBallsAddsThemToThePlinkoAndIsGoneThreeSecondsLater) {
    Enemies f;
    // Starts at 2 so that the death has to add its 3 balls to the count and not overwrite it: 2 +
    // 3 = 5.
    f.minigames->extraPlinkoObject = 2;
    Enemy& e = f.Place(EnemyTemplate(R"("enemyHealth": 10)"), {0.0f, 0.0f, 10.0f});
    // The attack is switched on first so that the death has a Fire flag to clear.
    Attack(e).SetAttackAnim(true);
    Collider* own = e.GetGameObject().GetComponent<Collider>();
    // Three at once: the second kills, the third must not kill again.
    for (int i = 0; i < 3; ++i)
        f.BulletAt(6.0f, e.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    // These frames deliver the overlaps: 10 - 6 = 4, then 4 - 6 stops at 0, and the last bullet
    // meets an enemy already dead.
    f.tw.Step(2);

    EXPECT_TRUE(e.IsDead());
    EXPECT_FLOAT_EQ(e.enemyHealth, 0.0f);
    EXPECT_EQ(f.minigames->extraPlinkoObject, 5);
    EXPECT_EQ(f.Out(PoolName::EnemyDieFX), 1u);
    EXPECT_FALSE(own->IsEnabled());
    EXPECT_FALSE(e.healthSlider->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Has(f.Texts(), "EXTRA BALL +3"));
    EXPECT_FALSE(e.animator->GetBool("Fire"));

    f.tw.Advance(0.3f);
    std::vector<game::PlinkoBallObject*> balls = Balls(f.tw);
    // The ball pool is created with a size of 2, so the third ball also shows that the pool can
    // hand out more than it started with.
    ASSERT_EQ(balls.size(), 3u);
    for (const game::PlinkoBallObject* ball : balls) {
        EXPECT_TRUE(ball->IsFlying());
        const glm::vec3 d = ball->GetTransform().Position() - e.GetTransform().Position();
        // The balls land on one side: each offset lies between 0 and 1.5 along x and z, and the
        // extra thousandth allows for rounding.
        EXPECT_GE(d.x, 0.0f);
        EXPECT_LE(d.x, 1.5f + 1e-3f);
        EXPECT_GE(d.z, 0.0f);
        EXPECT_LE(d.z, 1.5f + 1e-3f);
    }

    // Whatever runs the death again, it happened once.
    e.CheckDeath();
    // The spray and the damage are called directly as well as the death check, because each of
    // them could repeat the count, the effect or the balls by its own path.
    e.SpawnBalls();
    e.Damage(5.0f);
    f.tw.Advance(0.3f);
    EXPECT_EQ(f.minigames->extraPlinkoObject, 5);
    EXPECT_EQ(Balls(f.tw).size(), 3u);
    EXPECT_EQ(f.Out(PoolName::EnemyDieFX), 1u);
    f.bus->RaiseEvent(GameEvent::MinigameExit); // a dead enemy does not take up its attack again
    f.tw.Advance(0.3f);
    EXPECT_FALSE(e.animator->GetBool("Fire"));
    EXPECT_TRUE(f.Shots().empty());

    f.tw.Advance(1.95f); // about 2.9 s since the death
    EXPECT_TRUE(e.GetGameObject().ActiveSelf());
    // Adds up to about 3.1 s since the death, just past the three seconds after which the body is
    // switched off.
    f.tw.Advance(0.2f);
    EXPECT_FALSE(e.GetGameObject().ActiveSelf());
}

// An enemy without balls still dies in full and still shows its label; the label reads +0 and the
// plinko count stays where it was.
TEST(Enemy, WithNoBallsItAddsNoneAndSaysSo) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate(R"("enemyHealth": 5, "ballAmount": 0)"), {0.0f, 0.0f, 10.0f});
    f.Hit(e, 9.0f);
    f.tw.Advance(0.5f);
    EXPECT_TRUE(e.IsDead());
    EXPECT_EQ(f.minigames->extraPlinkoObject, 0);
    EXPECT_TRUE(Balls(f.tw).empty());
    EXPECT_TRUE(Has(f.Texts(), "EXTRA BALL +0"));
}

TEST(Enemy, TheSquadRunningIntoItMakesItVanishAndTheDumpCountsTheLivingAndTheKilled) {
    Enemies f;
    Enemy& runOver = f.Place(EnemyTemplate(), {-3.0f, 0.0f, 10.0f});
    Enemy& killed = f.Place(EnemyTemplate(R"("enemyHealth": 5)"), {0.0f, 0.0f, 10.0f});
    Enemy& standing = f.Place(EnemyTemplate(), {3.0f, 0.0f, 10.0f});
    // Plays the part of the squad: a trigger with the Player tag and a kinematic body, set inside
    // the enemy at x = -3 and away from the other two.
    GameObject& volume = f.tw.Create("Volume");
    volume.SetTag("Player");
    volume.GetTransform().SetPosition({-3.0f, 1.0f, 10.0f});
    volume.AddComponent<BoxCollider>().isTrigger = true;
    volume.AddComponent<Rigidbody>().isKinematic = true;
    // The frames run inside Hit also deliver the overlap between the volume and the enemy at -3,
    // so both removals have happened when the checks begin.
    f.Hit(killed, 5.0f);

    EXPECT_FALSE(runOver.GetGameObject().ActiveSelf());
    // Being run over is not a death: the enemy is switched off without giving balls, and the dump
    // counts it neither as alive nor as killed.
    EXPECT_FALSE(runOver.IsDead());
    EXPECT_EQ(f.minigames->extraPlinkoObject, 3); // the killed one's only
    const auto* state = f.tw.GetWorld().FindFirstObjectOfType<game::EnemiesState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Count().alive, 1);
    EXPECT_EQ(state->Count().killed, 1);
    f.tw.Advance(3.2f); // the body has gone: still killed
    EXPECT_FALSE(killed.GetGameObject().ActiveSelf());
    EXPECT_EQ(state->Count().alive, 1);
    EXPECT_EQ(state->Count().killed, 1);
    EXPECT_TRUE(standing.GetGameObject().ActiveSelf());
}

// flag is the animator flag this kind of enemy attacks with, and other is the one that must stay
// clear; pool is where its bullets come from.
struct AttackCase {
    const char* name;
    bool thrower;
    const char* flag;
    const char* other;
    PoolName pool;
};

class EnemyAttack : public ::testing::TestWithParam<AttackCase> {};

TEST_P(EnemyAttack, RunsFromGameStartPausesInTheMinigameAndEndsWithTheWin) {
    const AttackCase c = GetParam();
    Enemies f;
    // The enemy stands 30 units out, well beyond the 12 its bullets fly, so shots end by range and
    // not by hitting something.
    Enemy& e = f.Place(EnemyTemplate({}, {}, c.thrower ? R"("throwerEnemy": true)" : R"("throwerEnemy": false)"),
                       {0.0f, 0.0f, 30.0f});
    Animator* a = e.animator.Get();
    EXPECT_EQ(Attack(e).BulletPool(), c.pool);
    // Looks after each frame and not just at the end, so a bullet that appears and is gone again
    // within the time still counts. A stone held in the hand breaks the quiet too.
    auto quiet = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            f.tw.Step();
            if (!f.Shots().empty()) return false;
        }
        return true;
    };
    // Ends on the first bullet in flight; a held stone is not enough, so a thrower has to go
    // through its whole throw.
    auto shoots = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            f.tw.Step();
            for (const EnemyBullet* shot : f.Shots())
                if (shot->IsFlying()) return true;
        }
        return false;
    };
    EXPECT_TRUE(quiet(2.0f));

    f.bus->RaiseEvent(GameEvent::GameStart);
    EXPECT_TRUE(a->GetBool(c.flag));
    EXPECT_FALSE(a->GetBool(c.other));
    EXPECT_TRUE(shoots(1.5f));
    EXPECT_GT(f.Out(c.pool), 0u);

    f.bus->RaiseEvent(GameEvent::MinigameEnter);
    EXPECT_FALSE(a->GetBool(c.flag));
    // A full flight takes 12 / 30 = 0.4 s, so half a second is enough to clear the air before the
    // quiet check.
    f.tw.Advance(0.5f); // what was already flying lands
    EXPECT_TRUE(quiet(2.0f));

    f.bus->RaiseEvent(GameEvent::MinigameExit);
    EXPECT_TRUE(a->GetBool(c.flag));
    EXPECT_TRUE(shoots(1.5f));

    f.bus->RaiseEvent(GameEvent::GameWon);
    EXPECT_FALSE(a->GetBool(c.flag));
    EXPECT_FALSE(a->GetBool(c.other));
    f.tw.Advance(0.5f);
    EXPECT_TRUE(quiet(2.0f));
}

// The two kinds use opposite flags: a shooter sets Fire and draws on EnemyBulletVariant, a thrower
// sets Shoot and draws on EnemyBullet.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyAttack,
                         ::testing::Values(AttackCase{"Shooter", false, "Fire", "Shoot", PoolName::EnemyBulletVariant},
                                           AttackCase{"Thrower", true, "Shoot", "Fire", PoolName::EnemyBullet}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyBullet, FliesTheEnemyFireRangeTowardTheSquadThenGoesBackToItsPool) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate(), {2.0f, 0.0f, 30.0f});
    e.GetTransform().SetRotation(EulerToQuat(glm::vec3(0.0f, 40.0f, 0.0f))); // turned: the bullet is not
    Attack(e).SetAttackAnim(true);
    EnemyBullet* shot = nullptr;
    // Waits up to 90 frames, about 1.5 s, and stops on the frame the first bullet flies so that
    // its path is followed from the start.
    for (int i = 0; i < 90 && !shot; ++i) {
        f.tw.Step();
        for (EnemyBullet* s : f.Shots())
            if (s->IsFlying()) shot = s;
    }
    ASSERT_NE(shot, nullptr);
    const Transform& t = shot->GetTransform();
    // The start is measured at the hand, because the bullet may already have moved by the time it
    // is noticed.
    const float start = Attack(e).bulletSpawnParent->Position().z;
    EXPECT_EQ(t.Parent(), nullptr);
    // A dot product of 1 with the identity rotation means the bullet is not turned, although its
    // enemy is turned by 40 degrees.
    EXPECT_NEAR(glm::dot(t.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-5f);
    EXPECT_TRUE(shot->collider->IsEnabled());
    ASSERT_NE(shot->ShownModel(), nullptr);

    float lastZ = t.Position().z;
    const float x = t.Position().x;
    for (int i = 0; i < 120 && shot->GetGameObject().ActiveSelf(); ++i) {
        // Recorded before the step, so after the loop it holds the last place where the bullet was
        // still active. The position after the return to the pool says nothing about the range.
        lastZ = t.Position().z;
        EXPECT_NEAR(t.Position().x, x, 1e-4f);
        f.tw.Step();
    }
    EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
    EXPECT_NEAR(lastZ, start - 12.0f, 1.0f); // 12 units, give or take the last frame's step of 0.5
    EXPECT_FALSE(shot->collider->IsEnabled());
    EXPECT_GE(f.pools->QueuedCount(PoolName::EnemyBulletVariant), 1u);
}

TEST(EnemyBullet, AThrowerHoldsOneStoneAtATimeAndLetsItGo) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, {}, R"("throwerEnemy": true, "bulletVariant": 0)"), {0.0f, 0.0f, 20.0f});
    EnemyAnimController& attack = Attack(e);
    Transform* hand = attack.bulletSpawnParent.Get();

    attack.Throw(); // nothing held: nothing thrown
    f.tw.Step();
    EXPECT_TRUE(f.Shots().empty());

    // Spawning puts the stone in the hand without launching it. Its collider stays off while it is
    // held, so it cannot hit anything yet.
    attack.BulletSpawn();
    EnemyBullet* held = attack.CurrentBullet();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetTransform().Parent(), hand);
    EXPECT_FALSE(held->collider->IsEnabled());
    EXPECT_FALSE(held->IsFlying());
    int shown = 0;
    for (const auto& look : held->models)
        shown += look->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    e.GetTransform().SetPosition({1.0f, 0.0f, 22.0f}); // it goes where the hand goes
    f.tw.Step(3);
    EXPECT_NEAR(glm::length(held->GetTransform().Position() - hand->Position()), 0.0f, 1e-4f);

    // Out must stay at 1, which shows that the first stone went back to the pool and was not left
    // hanging in the hand.
    attack.BulletSpawn(); // the unthrown one is discarded
    EXPECT_EQ(f.Out(PoolName::EnemyBullet), 1u);
    EXPECT_EQ(f.Shots().size(), 1u);
    held = attack.CurrentBullet();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetTransform().Parent(), hand);

    // The attack forgets the stone when it lets go, so the test follows it through its own pointer
    // from here on.
    attack.Throw();
    EXPECT_EQ(attack.CurrentBullet(), nullptr);
    EXPECT_EQ(held->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(held->IsFlying());
    EXPECT_TRUE(held->collider->IsEnabled());
    const float z = held->GetTransform().Position().z;
    f.tw.Step(4);
    // Four frames at 30 units per second are 2 units toward the squad; 1.5 leaves room for the
    // first frame.
    EXPECT_LT(held->GetTransform().Position().z, z - 1.5f);
}

TEST(EnemyBullet, AnEnemyShootsTheVariantItIsGiven) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, {}, R"("bulletVariant": 1)"), {0.0f, 0.0f, 20.0f});
    // Spawns and releases in one call, so the bullet is already flying without a frame having run.
    Attack(e).InstantlyFire();
    std::vector<EnemyBullet*> shots = f.Shots();
    ASSERT_EQ(shots.size(), 1u);
    // Both entries of the pool are the same template, so the index is what tells the variants
    // apart.
    EXPECT_EQ(shots[0]->GetGameObject().GetComponent<game::PoolObject>()->prefabIndex, 1);
    EXPECT_TRUE(shots[0]->IsFlying());
}

// With two soldiers the front one dies; a lone soldier is spared and the player is pushed back
// instead.
struct SquadCase {
    int soldiers;
    bool pushed;
};

class EnemyBulletOnTheSquad : public ::testing::TestWithParam<SquadCase> {};

TEST_P(EnemyBulletOnTheSquad, KillsTheSoldierInFrontOrPushesTheLastOneBack) {
    const SquadCase c = GetParam();
    Enemies f(c.soldiers);
    f.tw.Advance(0.5f);
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), c.soldiers);
    game::Soldier* front = f.Member(0);
    const float playerZ = f.player->GetTransform().Position().z;
    // The enemy stands 8 units ahead of the front soldier at the same x, since its bullets fly
    // straight along z.
    Enemy& e = f.Place(EnemyTemplate(), front->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 8.0f));
    Attack(e).SetAttackAnim(true);
    f.tw.Advance(0.95f); // the shot at 0.55 s covers the 8 units in under 0.3 s

    EXPECT_EQ(front->IsDead(), !c.pushed);
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), c.pushed ? 1 : c.soldiers - 1);
    EXPECT_EQ(f.player->IsObstacleHit(), c.pushed);
    for (const EnemyBullet* shot : f.Shots())
        EXPECT_FALSE(shot->IsFlying()); // stopped by the soldier, not flying on
    if (c.pushed) {
        // By now the push, which takes 0.5 s from the hit, has ended, so the player must be the
        // full 3 units behind where it stood.
        f.tw.Advance(0.6f);
        EXPECT_NEAR(f.player->GetTransform().Position().z, playerZ - 3.0f, 1e-3f);
    } else {
        EXPECT_FALSE(f.Member(0)->IsDead()); // the neighbour, a unit aside, was not in the line
    }
}

INSTANTIATE_TEST_SUITE_P(Squads, EnemyBulletOnTheSquad,
                         ::testing::Values(SquadCase{2, false}, SquadCase{1, true}),
                         [](const auto& info) { return std::to_string(info.param.soldiers) + "Soldiers"; });

// firstEnd is the end the walker heads for first, the one on its own side. Walking toward positive
// x sets WalkLeft, and toward negative x WalkRight.
struct WalkCase {
    const char* name;
    float startX;
    float firstEnd;
    const char* firstFlag;
};

class EnemyWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(EnemyWalk, GoesToOneEndThenTheOtherAndLoops) {
    const WalkCase c = GetParam();
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, R"("movement": true)"), {c.startX, 0.0f, 10.0f});
    EnemyLeftRightMovement& walk = *e.enemyMovement.Get();
    Animator& a = *e.animator.Get();
    const char* secondFlag = std::string_view(c.firstFlag) == "WalkLeft" ? "WalkRight" : "WalkLeft";
    EXPECT_TRUE(a.GetBool(c.firstFlag));
    EXPECT_FALSE(a.GetBool(secondFlag));

    // 3 units at 4 per second, then the 8 units across.
    f.tw.Advance(0.8f);
    // 0.8 s at 4 per second is 3.2 units: 3 to the end and 0.2 on the way back, so a walker from
    // the right half is near 3.8.
    EXPECT_NEAR(e.GetTransform().Position().x, c.firstEnd - (c.firstEnd > 0 ? 0.2f : -0.2f), 0.15f);
    EXPECT_TRUE(a.GetBool(secondFlag));
    EXPECT_FALSE(a.GetBool(c.firstFlag));
    // Two seconds are 8 units, one whole crossing, which brings it close to the opposite end.
    f.tw.Advance(2.0f);
    EXPECT_NEAR(e.GetTransform().Position().x, -c.firstEnd, 0.15f);
    f.tw.Advance(0.5f);
    EXPECT_TRUE(a.GetBool(c.firstFlag));
    // Half a second more is 2 units back from that end, with the first flag set again; this is
    // where the loop shows.
    EXPECT_NEAR(e.GetTransform().Position().x, -c.firstEnd + (c.firstEnd > 0 ? 2.0f : -2.0f), 0.15f);
    EXPECT_TRUE(walk.IsWalking());
}

INSTANTIATE_TEST_SUITE_P(Starts, EnemyWalk,
                         ::testing::Values(WalkCase{"RightHalf", 1.0f, 4.0f, "WalkLeft"},
                                           WalkCase{"LeftHalf", -1.0f, -4.0f, "WalkRight"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyWalk, ResumedOnTheLeftHalfItHeadsForTheEndsInTurn) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, R"("movement": true, "moveSpeed": 10)"), {-1.0f, 0.0f, 10.0f});
    EnemyLeftRightMovement& walk = *e.enemyMovement.Get();
    f.tw.Step(3);
    EXPECT_LT(e.GetTransform().Position().x, -1.0f); // the walk started on enable: to the left end
    // Holds how far each resumed walk moved from x = -1; the sign gives the direction.
    float heading[3] = {};
    for (float& h : heading) {
        // The walk is stopped before the enemy is put back, or it would go on moving it. Starting
        // from the same place each time shows that a resumed walk takes the ends in turn: right,
        // left, right, though the nearer end is the left one.
        walk.KillMovement();
        e.GetTransform().SetPosition({-1.0f, 0.0f, 10.0f});
        walk.LeftRightMove();
        f.tw.Step(3);
        h = e.GetTransform().Position().x + 1.0f;
    }
    EXPECT_GT(heading[0], 0.0f);
    EXPECT_LT(heading[1], 0.0f);
    EXPECT_GT(heading[2], 0.0f);
}

TEST(EnemyWalk, AnEnemyThatDoesNotWalkIgnoresTheWalkCalls) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate(), {1.0f, 0.0f, 10.0f});
    EnemyLeftRightMovement& walk = *e.enemyMovement.Get();
    Animator& a = *e.animator.Get();
    walk.LeftRightMove();
    // CheckEnemyMovement is added by hand and given the walk, because the enemy template does not
    // include it. Its call must be refused just like the direct one.
    game::CheckEnemyMovement& starter = e.GetGameObject().AddComponent<game::CheckEnemyMovement>();
    starter.enemyMovement = walk;
    starter.EnemyMovement();
    f.tw.Advance(0.5f);
    EXPECT_FALSE(walk.IsWalking());
    EXPECT_FLOAT_EQ(e.GetTransform().Position().x, 1.0f);
    // Set by hand so that a change would show: for an enemy that does not walk, KillMovement
    // leaves the animator's flags alone.
    a.SetBool("WalkLeft", true);
    walk.KillMovement();
    EXPECT_TRUE(a.GetBool("WalkLeft"));

    // The same enemy made a walker: the starter starts it.
    walk.movement = true;
    starter.EnemyMovement();
    // 0.2 s at 4 per second is 0.8 units, from 1 to about 1.8.
    f.tw.Advance(0.2f);
    EXPECT_TRUE(walk.IsWalking());
    EXPECT_GT(e.GetTransform().Position().x, 1.5f);
}

TEST(EnemyWalk, AWalkerWithoutSpeedIsReportedAndStands) {
    Enemies f;
    Enemy& e = f.Place(EnemyTemplate({}, R"("movement": true, "moveSpeed": 0)"), {1.0f, 0.0f, 10.0f});
    f.tw.Advance(0.3f);
    // The enemy is asked to walk on waking but has no speed to reach an end with, so it stays put
    // and the error is logged once.
    EXPECT_FALSE(e.enemyMovement->IsWalking());
    EXPECT_FLOAT_EQ(e.GetTransform().Position().x, 1.0f);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "moveSpeed is 0;"), 1);
}

// The shipped enemies, bullets and groups.
struct EraCase {
    const char* enemy;
    int era;
    bool thrower;
};

class ShippedEnemy : public ::testing::TestWithParam<EraCase> {};

TEST_P(ShippedEnemy, IsWiredLoadsCleanAndItsGroupsStandAcrossTheTrack) {
    const EraCase c = GetParam();
    test::TestWorld tw;
    // Uses the game's own content folder and none of the fixture's templates, so these checks fail
    // when a shipped template is broken.
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    GameObject* go = tw.InstantiateTemplate(std::string("templates/enemies/") + c.enemy);
    ASSERT_NE(go, nullptr);
    tw.Step(2);
    const Enemy* e = go->GetComponent<Enemy>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->healthSlider && e->animator && e->enemyMovement && e->baseCollider);
    EXPECT_GT(e->enemyHealth, 0.0f);
    // Health above the bound would be cut at the first hit, as the 250 case above shows, so the
    // shipped values must stay within it.
    EXPECT_LE(e->enemyHealth, Enemy::MaxHealth);
    EXPECT_GT(e->ballAmount, 0);
    EXPECT_FLOAT_EQ(e->healthSlider->Value(), e->enemyHealth);
    const EnemyAnimController* attack = go->GetComponent<EnemyAnimController>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->throwerEnemy, c.thrower);
    ASSERT_TRUE(attack->bulletSpawnParent);
    // The bullet leaves at a soldier's height, in front of the enemy.
    const glm::vec3 muzzle = attack->bulletSpawnParent->Position();
    EXPECT_GT(muzzle.y, 0.9f);
    EXPECT_LT(muzzle.y, 1.8f);
    // Bullets fly toward negative z, so in front of an enemy standing at the origin means a
    // negative z.
    EXPECT_LT(muzzle.z, 0.0f);
    EXPECT_TRUE(attack->animator->IsReady());

    // For size 2 and era 0 this loads templates/enemies/EnemyGroup2Era0.
    for (int size : {2, 3}) {
        GameObject* group = tw.InstantiateTemplate("templates/enemies/EnemyGroup" + std::to_string(size) + "Era" +
                                                   std::to_string(c.era));
        ASSERT_NE(group, nullptr);
        tw.Step();
        std::vector<Enemy*> members;
        group->GetComponentsInChildren(members);
        ASSERT_EQ(members.size(), static_cast<size_t>(size));
        int walkers = 0;
        for (const Enemy* m : members) {
            EXPECT_EQ(m->GetGameObject().GetComponent<EnemyAnimController>()->throwerEnemy, c.thrower);
            // Members must stand within 4 units of the middle of the track on either side.
            EXPECT_LE(std::abs(m->GetTransform().Position().x), 4.0f);
            walkers += m->enemyMovement->movement ? 1 : 0;
        }
        // A group of three has exactly one walker, and a group of two has none.
        EXPECT_EQ(walkers, size == 3 ? 1 : 0);
    }
    // Counted at the end, so problems logged while loading the enemy and both of its groups are
    // included.
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error), 0);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning), 0);
}

// Each era index goes with one enemy and its groups; era 0 is the one that throws.
INSTANTIATE_TEST_SUITE_P(Eras, ShippedEnemy,
                         ::testing::Values(EraCase{"EnemySlinger", 0, true}, EraCase{"EnemyArcher", 1, false},
                                           EraCase{"EnemyCrossbowman", 2, false}, EraCase{"EnemyGunner", 3, false}),
                         [](const auto& info) { return std::string(info.param.enemy); });

TEST(ShippedEnemyBullet, EveryLookIsTaggedHarmlessUntilFiredAndShowsOneModel) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    for (const char* name : {"EnemyStone", "EnemyArrow", "EnemyBolt", "EnemyGunBullet"}) {
        // Adds the template's name to a failure message, since one test runs through four
        // templates.
        SCOPED_TRACE(name);
        GameObject* go = tw.InstantiateTemplate(std::string("templates/enemies/bullets/") + name);
        ASSERT_NE(go, nullptr);
        tw.Step();
        EXPECT_TRUE(go->CompareTag("EnemyBullet"));
        const EnemyBullet* b = go->GetComponent<EnemyBullet>();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->collider);
        EXPECT_TRUE(b->collider->isTrigger);
        // The collider has to be off as loaded; it is switched on when the bullet starts to fly,
        // so one that is held or pooled hits nothing.
        EXPECT_FALSE(b->collider->IsEnabled());
        EXPECT_GE(b->models.size(), 2u);
        ASSERT_NE(b->ShownModel(), nullptr);
        EXPECT_TRUE(b->ShownModel()->ActiveSelf());
    }
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error), 0);
}
