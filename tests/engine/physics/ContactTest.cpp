// Solid contacts: a ball falls on a floor, comes to rest, reports enter once and stays.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// What the first contact looked like, from one side.
struct FirstContact : Component {
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
    size_t points = 0;
    void OnCollisionEnter(const Collision& c) override {
        relativeVelocity = c.relativeVelocity;
        points = c.contacts.size();
        if (!c.contacts.empty()) normal = c.contacts[0].normal;
    }
};

struct Contacts : ::testing::Test, test::PhysicsFixture {};

} // namespace

TEST_F(Contacts, ABallFallsRestsOnTheFloorAndReportsTheContact) {
    GameObject& floor = Make("Floor", {0, 0, 0});
    Shape<BoxCollider>(floor, false).SetSize({10, 1, 10}); // top at y = 0.5
    GameObject& ball = Make("Ball", {0, 3, 0});
    Body(ball, false);
    Shape<SphereCollider>(ball, false).SetRadius(0.25f);
    Log(ball);
    Log(floor);
    auto& rec = ball.AddComponent<FirstContact>();
    auto& floorRec = floor.AddComponent<FirstContact>();

    Frames(150);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.75f, 0.03f); // written back from the body
    EXPECT_EQ(Count("Ball.CollisionEnter(Floor)"), 1);
    EXPECT_EQ(Count("Floor.CollisionEnter(Ball)"), 1);
    EXPECT_GT(Count("Ball.CollisionStay(Floor)"), 50);
    EXPECT_EQ(Count("Ball.CollisionExit(Floor)"), 0);
    EXPECT_GT(rec.points, 0u);
    EXPECT_GT(rec.normal.y, 0.9f);           // pushes the ball up
    EXPECT_LT(rec.relativeVelocity.y, 0.0f); // the ball was falling onto the floor
    EXPECT_NEAR(floorRec.relativeVelocity.y, -rec.relativeVelocity.y, 1e-4f);

    // Lifted off the floor by hand: the contact ends with one exit.
    ball.GetTransform().SetPosition({0, 3, 0});
    Frames(2);
    EXPECT_EQ(Count("Ball.CollisionExit(Floor)"), 1);
}

TEST_F(Contacts, GravityOffAndKinematicBodiesStayWherePut) {
    GameObject& floating = Make("Floating", {0, 5, 0});
    Body(floating, false, false);
    Shape<SphereCollider>(floating, false);
    GameObject& moved = Make("Moved", {3, 5, 0});
    Body(moved, true);
    Shape<SphereCollider>(moved, false);
    Frames(20);
    EXPECT_NEAR(floating.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(moved.GetTransform().Position().y, 5.0f, 1e-4f);
}

TEST_F(Contacts, AColliderCentreOffsetsTheShapeAndTheWriteBack) {
    GameObject& floor = Make("Floor", {0, 0, 0});
    Shape<BoxCollider>(floor, false).SetSize({10, 1, 10});
    GameObject& ball = Make("Ball", {0, 3, 0});
    Body(ball, false);
    auto& sphere = Shape<SphereCollider>(ball, false);
    sphere.SetRadius(0.25f);
    sphere.SetCenter({0, 0.5f, 0}); // the shape hangs 0.5 above the object's origin
    Frames(150);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.03f);
}

TEST_F(Contacts, ABodyAddedAfterItsColliderTakesItOver) {
    GameObject& ball = Make("Ball", {0, 3, 0});
    auto& sphere = Shape<SphereCollider>(ball, false);
    EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
    Rigidbody& rb = Body(ball, false);
    EXPECT_EQ(sphere.AttachedRigidbody(), &rb);
    EXPECT_TRUE(rb.IsSimulated());
    Frames(10);
    EXPECT_LT(ball.GetTransform().Position().y, 2.9f);

    // Removing the body leaves a static collider behind.
    tw.GetWorld().Destroy(rb);
    Frames(1);
    EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(sphere.IsRegistered());
    const float y = ball.GetTransform().Position().y;
    Frames(5);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, y);
}
