/*
 * Moves an object with a TrailRenderer frame by frame and checks when points are laid, pushed out,
 * expired and cleared. Each new position is set before the Step in which the trail picks it up.
 */
#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TrailRenderer, LaysPointsAsItMovesKeepsAtMostMaxPointsAndClears) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Bullet");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.maxPoints = 4;
    trail.time = 10.0f;
    trail.minVertexDistance = 0.5f;

    for (int i = 0; i < 3; ++i) {
        go.GetTransform().SetPosition({0, 0, 0.1f * static_cast<float>(i)}); // below minVertexDistance
        tw.Step();
    }
    EXPECT_EQ(trail.PointCount(), 1);

    // Each move of one unit exceeds the spacing and lays a point. With room for 4, those at z 3 to
    // 6 stay, index 0 being the oldest.
    for (int i = 1; i <= 6; ++i) {
        go.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        tw.Step();
    }
    ASSERT_EQ(trail.PointCount(), 4);
    EXPECT_FLOAT_EQ(trail.PointAt(0).position.z, 3.0f) << "the oldest points make room";
    EXPECT_FLOAT_EQ(trail.PointAt(3).position.z, 6.0f);

    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST(TrailRenderer, PointsExpireAfterTheTrailTime) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Bullet");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.2f;
    tw.Step();
    EXPECT_EQ(trail.PointCount(), 1);
    tw.Advance(0.3f);
    EXPECT_EQ(trail.PointCount(), 1) << "a standing object keeps only a fresh point";
    // The first point was laid in the opening frame, so a time above 0.1 shows that a later one
    // has replaced it.
    EXPECT_GT(trail.PointAt(0).time, 0.1);
}
