// Colliders follow changes of the hierarchy: the body a collider belongs to is the nearest one above
// it now, and a subtree switched off leaves the world whole.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

using namespace engine;

namespace {

struct MoveCase {
    const char* name;
    bool intoBody;   // false: out from under it
    bool moveHolder; // move the collider's parent instead of the collider's own object
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

// A static trigger gate at the origin; a kinematic body away from it; a collider on "Feet" sitting in
// the gate, under "Holder", which starts under the body or at the root.
struct ReparentCollider : ::testing::TestWithParam<MoveCase>, test::PhysicsFixture {};

} // namespace

TEST_P(ReparentCollider, TheColliderBelongsToTheBodyAboveItNow) {
    const MoveCase& c = GetParam();
    GameObject& gate = Make("Gate", {0, 0, 0});
    Shape<BoxCollider>(gate, true);
    Log(gate);
    GameObject& player = Make("Player", {0, 0, 10});
    Rigidbody& body = Body(player, true);
    GameObject& holder = Make("Holder", {0, 0, 0}, c.intoBody ? nullptr : &player.GetTransform());
    GameObject& feet = Make("Feet", {0, 0, 0}, &holder.GetTransform());
    BoxCollider& collider = Shape<BoxCollider>(feet, false);
    Frames(1);
    ASSERT_EQ(collider.AttachedRigidbody(), c.intoBody ? nullptr : &body);
    log.clear();

    Transform& moved = c.moveHolder ? holder.GetTransform() : feet.GetTransform();
    moved.SetParent(c.intoBody ? &player.GetTransform() : nullptr);
    EXPECT_EQ(collider.AttachedRigidbody(), c.intoBody ? &body : nullptr);
    EXPECT_TRUE(collider.IsRegistered());
    EXPECT_EQ(feet.GetTransform().Position(), glm::vec3(0.0f)) << "the move keeps the world pose";
    Frames(2);
    // Under a body it pairs with the static gate; static, it pairs with nothing static.
    EXPECT_EQ(Count("Gate.TriggerEnter(Feet)"), c.intoBody ? 1 : 0);
    EXPECT_EQ(Count("Gate.TriggerExit(Feet)"), 0) << "a pair ends silently, as on any re-registration";

    // The body it left (or joined) goes; the collider must not keep it.
    Destroy(player);
    Frames(2);
    if (!c.intoBody) {
        EXPECT_TRUE(collider.IsRegistered());
        EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    }
    EXPECT_EQ(Physics().ColliderCount(), c.intoBody ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, ReparentCollider,
                         ::testing::Values(MoveCase{"IntoBody", true, false},
                                           MoveCase{"HolderIntoBody", true, true},
                                           MoveCase{"OutOfBody", false, false},
                                           MoveCase{"HolderOutOfBody", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Leaves its holder for the scene root when the holder is switched off.
struct LeavesOnDisable : Component {
    bool armed = false;
    void OnDisable() override {
        if (std::exchange(armed, false)) GetTransform().SetParent(nullptr);
    }
};

struct Hierarchy : ::testing::Test, test::PhysicsFixture {};

} // namespace

TEST_F(Hierarchy, ASiblingLeavingInOnDisableDoesNotKeepTheNextOneInTheWorld) {
    GameObject& rack = Make("Rack", {0, 0, 0});
    GameObject& leaver = Make("Leaver", {0, 0, 0}, &rack.GetTransform());
    auto& leaves = leaver.AddComponent<LeavesOnDisable>();
    GameObject& shelf = Make("Shelf", {0, 0, 0}, &rack.GetTransform());
    BoxCollider& collider = Shape<BoxCollider>(shelf, false);
    Frames(1);
    leaves.armed = true;

    rack.SetActive(false);
    EXPECT_FALSE(collider.IsRegistered());
    EXPECT_EQ(Physics().ColliderCount(), 0u);
    Destroy(rack);
    Frames(2); // the next syncs must not reach a freed collider
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}
