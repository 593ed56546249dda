// The bullet: its flight length, the range read at launch, its looks by era and evolve index, and
// the spin table.
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "tests/game/runner/SquadFixture.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cmath>

using namespace engine;
using game::Bullet;
using game::PoolName;

namespace {

Bullet* Take(squadtest::Squad& f, PoolName pool = PoolName::CommonBullet) {
    GameObject* go = f.pools->GetFromPool(pool, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 0);
    return go ? go->GetComponent<Bullet>() : nullptr;
}

// Seconds until the bullet has put itself back, stepping at 60 frames a second.
float FlightSeconds(squadtest::Squad& f, Bullet& b, float changeRangeAt = -1.0f, float newRange = 0.0f) {
    float t = 0.0f;
    while (b.GetGameObject().ActiveSelf() && t < 20.0f) {
        if (changeRangeAt >= 0.0f && t >= changeRangeAt && t < changeRangeAt + test::TestWorld::DefaultDelta)
            f.stats->BaseRange = newRange;
        f.tw.Step();
        t += test::TestWorld::DefaultDelta;
    }
    return t;
}

std::string Shown(const Bullet& b) {
    Transform* t = b.BulletRootTransform();
    return t ? t->GetGameObject().GetName() : "";
}

} // namespace

TEST(Bullet, FliesHalfBulletSpeedForTheRangeThenGoesBackToItsPool) {
    squadtest::Squad f;
    Bullet* b = Take(f);
    ASSERT_NE(b, nullptr);
    b->SetDamage(4.0f);
    b->FireBullet(0);
    EXPECT_TRUE(b->IsFlying());
    EXPECT_EQ(b->GetComponent<Collider>()->IsEnabled(), true);

    // 15 units at 5 units a second.
    EXPECT_NEAR(FlightSeconds(f, *b), 3.0f, 0.05f);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_NEAR(b->GetTransform().Position().z, 15.0f, 0.2f);
    EXPECT_FALSE(b->IsFlying());
    EXPECT_EQ(f.pools->OutCount(PoolName::CommonBullet), 0u);
    EXPECT_EQ(b->Damage(), 4.0f);
}

struct HeadingCase {
    float yaw;     // the bullet's own rotation about y, degrees
    float heading; // the direction it flies, degrees from world +z towards +x
};

class BulletHeading : public testing::TestWithParam<HeadingCase> {};

// The step is the bullet's forward expressed in its own axes, so it is turned by the bullet's rotation
// once more: a bullet yawed by a flies at 2a (an unturned bullet flies along world +z).
TEST_P(BulletHeading, MovesAlongItsForwardInItsOwnAxes) {
    const HeadingCase c = GetParam();
    squadtest::Squad f;
    GameObject* go = f.pools->GetFromPool(PoolName::CommonBullet, glm::vec3(0.0f),
                                          EulerToQuat(glm::vec3(0.0f, c.yaw, 0.0f)), 0);
    Bullet* b = go->GetComponent<Bullet>();
    b->FireBullet(0);
    f.tw.Advance(0.5f);
    ASSERT_TRUE(b->IsFlying());
    const glm::vec3 moved = b->GetTransform().Position();
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(std::atan2(moved.x, moved.z)), c.heading, 0.01f);
    EXPECT_NEAR(glm::length(moved), 2.5f, 0.1f); // still half BulletSpeed
}

INSTANTIATE_TEST_SUITE_P(Yaws, BulletHeading,
                         testing::Values(HeadingCase{0.0f, 0.0f}, HeadingCase{1.0f, 2.0f},
                                         HeadingCase{359.0f, -2.0f}, HeadingCase{20.0f, 40.0f}));

TEST(Bullet, RangeRaisedInFlightDoesNotLengthenIt) {
    squadtest::Squad f;
    Bullet* b = Take(f);
    b->FireBullet(0);
    EXPECT_NEAR(FlightSeconds(f, *b, 1.0f, 60.0f), 3.0f, 0.05f);

    // The next bullet takes the new range.
    Bullet* next = Take(f);
    next->GetTransform().SetPosition(glm::vec3(0.0f));
    next->FireBullet(0);
    EXPECT_NEAR(FlightSeconds(f, *next), 12.0f, 0.05f);
}

TEST(Bullet, GrowsInAndClearsItsTrailAndTriggerWhenReused) {
    squadtest::Squad f;
    Bullet* b = Take(f, PoolName::RareBullet);
    b->FireBullet(0);
    EXPECT_TRUE(b->collider->IsEnabled());
    EXPECT_NEAR(b->root->LocalScale().x, 0.1f, 1e-4f);
    f.tw.Advance(0.5f);
    EXPECT_NEAR(b->root->LocalScale().x, 1.0f, 1e-4f);
    auto* trail = b->BulletRootTransform()->GetGameObject().GetComponent<TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_GT(trail->PointCount(), 0);

    b->GetGameObject().SetActive(false);
    Bullet* again = Take(f, PoolName::RareBullet);
    ASSERT_EQ(again, b);
    // Held on a weapon before it is fired, a reused bullet hits nothing, like a fresh one.
    EXPECT_FALSE(again->collider->IsEnabled());
    again->SetModel(0);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST(Bullet, SpinsAboutItsOwnXOnceASecondWhenTheTableSaysSo) {
    squadtest::Squad f;
    Bullet* b = Take(f);
    b->FireBullet(1); // Sling, common, index 1
    ASSERT_TRUE(b->RotateAnim());
    f.tw.Advance(0.25f);
    const glm::vec3 forward = b->BulletRootTransform()->Forward();
    EXPECT_NEAR(std::abs(forward.y), 1.0f, 0.05f); // a quarter turn about x points +z up or down
}

struct LookCase {
    int era;
    PoolName type;
    int evolve;
    const char* shown;
    int modelIndex;
    bool spins;
};

class BulletLook : public testing::TestWithParam<LookCase> {};

TEST_P(BulletLook, ShowsTheClampedModelOfTheEraAndSpinsByTheTable) {
    const LookCase c = GetParam();
    squadtest::Squad f;
    Prefs::SetInt("_YEAR", c.era);
    Bullet* b = Take(f);
    b->SetBulletType(c.type);
    b->SetModel(c.evolve);
    EXPECT_EQ(Shown(*b), c.shown);
    EXPECT_EQ(b->ModelIndex(), c.modelIndex);
    EXPECT_EQ(b->RotateAnim(), c.spins);
    int active = 0;
    for (Transform* child : b->root->Children())
        active += child->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

// The bullet has four era entries (3, 1, 1 and 2 models), so modelIndex is clamped to 0..3 and then
// to the era's own models; the spin rule reads modelIndex, not the model shown.
INSTANTIATE_TEST_SUITE_P(Table, BulletLook,
                         testing::Values(LookCase{0, PoolName::CommonBullet, -3, "E0M0", 0, false},
                                         LookCase{0, PoolName::CommonBullet, 1, "E0M1", 1, true},
                                         LookCase{0, PoolName::CommonBullet, 2, "E0M2", 2, true},
                                         LookCase{0, PoolName::CommonBullet, 9, "E0M2", 3, false},
                                         LookCase{0, PoolName::RareBullet, 0, "E0M0", 0, true},
                                         LookCase{0, PoolName::RareBullet, 1, "E0M1", 1, false},
                                         LookCase{0, PoolName::EpicBullet, 1, "E0M1", 1, true},
                                         LookCase{0, PoolName::Bullet, 0, "E0M0", 0, false},
                                         LookCase{1, PoolName::CommonBullet, 0, "E1M0", 0, true},
                                         LookCase{1, PoolName::CommonBullet, 2, "E1M0", 2, false},
                                         LookCase{1, PoolName::RareBullet, 0, "E1M0", 0, false},
                                         LookCase{2, PoolName::CommonBullet, 0, "E2M0", 0, false},
                                         LookCase{3, PoolName::CommonBullet, 0, "E3M0", 0, true},
                                         LookCase{3, PoolName::CommonBullet, 7, "E3M1", 3, false},
                                         LookCase{3, PoolName::EpicBullet, 0, "E3M0", 0, false},
                                         LookCase{5, PoolName::CommonBullet, 0, "E3M0", 0, false}));

TEST(Bullet, AnEraWithoutModelsShowsTheLastEraAndSaysWhatToAddOncePerEra) {
    squadtest::Squad f;
    Prefs::SetInt("_YEAR", 6);
    Bullet* b = Take(f);
    b->SetModel(0);
    EXPECT_EQ(Shown(*b), "E3M0");
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "no models for era 6"), 1);

    // Every spawn asks again; the log says it once.
    for (int i = 0; i < 3; ++i) {
        b->FireBullet(i);
        Take(f)->SetModel(0);
    }
    game::Soldier* soldier = f.Spawn(2);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "Bullet 'TestBullet': no models for era 6"), 1);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "Soldier 'TestSoldier': no models for era 6"), 1);
    soldier->SetEvolveValue(1);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "no models for era 6"), 2);

    Prefs::SetInt("_YEAR", 7);
    b->SetModel(0);
    b->SetModel(1);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "no models for era 7"), 1);
}
