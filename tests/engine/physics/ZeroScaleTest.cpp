// A body shrunk to nothing (debris tweened away) must come back whole when its scale does.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ZeroScale, ABoxScaledToZeroAndBackStillLandsOnTheFloor) {
    test::PhysicsFixture f;
    GameObject& floor = f.Make("Floor", {0, 0, 0});
    f.Shape<BoxCollider>(floor, false).SetSize({10, 1, 10}); // top at y = 0.5
    GameObject& box = f.Make("Box", {0, 3, 0});
    f.Shape<BoxCollider>(box, false);
    f.Body(box, false);
    f.Frames(1);
    box.GetTransform().SetLocalScale(glm::vec3(0.0f));
    f.Frames(2);
    box.GetTransform().SetLocalScale(glm::vec3(1.0f));
    f.Frames(150);
    EXPECT_NEAR(box.GetTransform().Position().y, 1.0f, 0.05f); // resting on the floor, half a unit up
}
