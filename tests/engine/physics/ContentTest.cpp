// Physics as level content uses it: the project settings asset names the layers, templates fill the
// components' fields by name.
#include "engine/content/Content.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace engine;

TEST(PhysicsContent, TheProjectSettingsAssetAppliesWhenPhysicsStarts) {
    test::TestWorld tw;
    // The project's own file, alone: the rest of the game's content names types this program lacks.
    std::ifstream in(test::TestWorld::GameContentRoot() + "/settings/Physics.json");
    ASSERT_TRUE(in) << "content/settings/Physics.json is missing";
    tw.AddContentFile("settings/Physics.json", std::string(std::istreambuf_iterator<char>(in), {}));
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    const int ball = tw.GetWorld().GetLayers().NameToLayer("PlinkoBall");
    ASSERT_GE(ball, 0);
    EXPECT_GE(tw.GetWorld().GetLayers().NameToLayer("Gate"), 0);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(ball, ball));
}

TEST(PhysicsContent, TemplatesFillBodiesAndColliders) {
    test::TestWorld tw;
    tw.AddContentFile(
        "settings/Physics.json",
        R"({"type": "PhysicsSettings", "layers": ["Default", "", "", "", "", "", "", "", "Gate"]})");
    tw.GetWorld().Service<PhysicsWorld>();
    GameObject* ball =
        tw.Instantiate(R"({"name": "Ball", "layer": "Gate", "transform": {"position": [0, 2, 0]},
        "components": [{"type": "Rigidbody", "mass": 3, "useGravity": false, "isKinematic": true},
                       {"type": "CapsuleCollider", "radius": 0.2, "height": 1, "direction": "Z", "isTrigger": true,
                        "center": [0, 0.5, 0]}]})");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(tw.Content().Problems().empty()) << tw.Content().Problems().front().ToString();
    EXPECT_EQ(ball->GetLayer(), 8);
    auto* rb = ball->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass, 3.0f);
    EXPECT_TRUE(rb->isKinematic);
    auto* capsule = ball->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction, CapsuleAxis::Z);
    EXPECT_TRUE(capsule->IsRegistered());
    EXPECT_EQ(capsule->AttachedRigidbody(), rb);
    // The capsule lies along z, half a metre above the object.
    EXPECT_EQ(tw.GetWorld().Service<PhysicsWorld>().OverlapSphere({0, 2.5f, 0.45f}, 0.01f).size(), 1u);
    EXPECT_TRUE(tw.GetWorld().Service<PhysicsWorld>().OverlapSphere({0, 2.0f, 0.0f}, 0.01f).empty());
}
