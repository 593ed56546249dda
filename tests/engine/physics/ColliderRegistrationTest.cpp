// A collider is in the physics world exactly while it is enabled and active: a body that takes its
// colliders in must not take one whose own OnEnable has not run yet.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace engine;

namespace {

enum class Switch {
    DisablesTheCollider,
    DisablesTheBodyThenTheObject,
    DestroysTheCollider,
    DeactivatesTheObject
};

const char* NameOf(Switch s) {
    switch (s) {
    case Switch::DisablesTheCollider:
        return "DisablesTheCollider";
    case Switch::DisablesTheBodyThenTheObject:
        return "DisablesTheBodyThenTheObject";
    case Switch::DestroysTheCollider:
        return "DestroysTheCollider";
    case Switch::DeactivatesTheObject:
        return "DeactivatesTheObject";
    }
    return "";
}
void PrintTo(Switch s, std::ostream* os) {
    *os << NameOf(s);
}

// Sits between the body and the collider, so its OnEnable runs after the body's and before the
// collider's.
struct SwitchesOff : Component {
    Switch how = Switch::DisablesTheCollider;
    void OnEnable() override {
        switch (how) {
        case Switch::DisablesTheCollider:
            GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case Switch::DisablesTheBodyThenTheObject:
            GetComponent<Rigidbody>()->SetEnabled(false);
            GetGameObject().SetActive(false);
            break;
        case Switch::DestroysTheCollider:
            Destroy(*GetComponent<BoxCollider>());
            break;
        case Switch::DeactivatesTheObject:
            GetGameObject().SetActive(false);
            break;
        }
    }
};

struct ColliderRegistration : ::testing::TestWithParam<Switch>, test::PhysicsFixture {};

} // namespace

TEST_P(ColliderRegistration, ACallbackBetweenTheBodyAndItsColliderLeavesNothingInTheWorld) {
    GameObject& crate = Make("Crate", {0, 0, 0});
    crate.SetActive(false);
    Body(crate, false);
    crate.AddComponent<SwitchesOff>().how = GetParam();
    BoxCollider& box = crate.AddComponent<BoxCollider>();

    crate.SetActive(true);
    EXPECT_FALSE(box.IsRegistered());
    EXPECT_EQ(Physics().ColliderCount(), 0u);

    Destroy(crate);
    Frames(2); // the syncs of these steps must not reach a freed collider
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ColliderRegistration,
                         ::testing::Values(Switch::DisablesTheCollider, Switch::DisablesTheBodyThenTheObject,
                                           Switch::DestroysTheCollider, Switch::DeactivatesTheObject),
                         [](const auto& info) { return std::string(NameOf(info.param)); });
