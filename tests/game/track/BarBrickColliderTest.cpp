// A brick's convex collider is added with its layer, switched off, so that breaking bricks in play
// builds no component and no hull: the collider is on from the break until the brick arrives.
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/HeapAllocations.h"
#include "tests/game/track/BarFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::BarObject;
using game::BarObjectPiece;

TEST(BarBrickCollider, IsThereSwitchedOffBeforeTheBreakOnDuringTheFlightAndOffOnArrival) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    for (const auto& handle : bar.Pieces()) {
        ASSERT_NE(handle->Col(), nullptr);
        EXPECT_FALSE(handle->Col()->IsEnabled());
        EXPECT_FALSE(handle->Col()->IsRegistered());
    }
    BarObjectPiece* piece = bar.Pieces().front().Get();
    MeshCollider* collider = piece->Col();
    const size_t components = piece->GetGameObject().ComponentCount();
    const PhysicsWorld& physics = f.tw.GetWorld().Service<PhysicsWorld>();
    const size_t registered = physics.ColliderCount();

    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    EXPECT_EQ(piece->Col(), collider);
    EXPECT_EQ(piece->GetGameObject().ComponentCount(), components) << "breaking adds no component";
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(collider->IsRegistered());
    EXPECT_EQ(collider->AttachedRigidbody(), piece->rb.Get());

    f.tw.Advance(4.0f);
    ASSERT_FALSE(piece->GetGameObject().ActiveSelf()) << "the brick has arrived";
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(collider->IsRegistered());
    EXPECT_EQ(physics.ColliderCount(), registered) << "nothing of the brick is left in the world";
}

TEST(BarBrickCollider, BreakingBricksOfABuiltBarAllocatesNothing) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    const float threshold = bar.PieceBreakThreshold();
    bar.OnBulletHit(threshold); // the first break fills the pools of tweens and timers
    f.tw.Step(2);
    ASSERT_EQ(bartest::Bars::Broken(bar, 5), 1);

    const uint64_t made = test::AllocationsIn([&] {
        bar.OnBulletHit(threshold);
        bar.OnBulletHit(threshold);
    });
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 3);
}
