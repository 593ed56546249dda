// Triggers and contacts: enter once, stay every step, exit once; the pair rules; callbacks that tear
// down the other side.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Triggers : ::testing::Test, test::PhysicsFixture {
    // A kinematic sphere that moves 0.1 per step along +z through a box trigger 1 deep at z = 0.
    GameObject* gate = nullptr;
    GameObject* bullet = nullptr;

    void SetUp() override {
        gate = &Make("Gate", {0, 0, 0});
        Shape<BoxCollider>(*gate, true);
        Log(*gate);
        bullet = &Make("Bullet", {0, 0, -1.0f});
        Body(*bullet, true);
        Shape<SphereCollider>(*bullet, true).SetRadius(0.1f);
        Log(*bullet);
    }
    void Fly(int steps) {
        for (int i = 0; i < steps; ++i) {
            bullet->GetTransform().Translate({0, 0, 0.1f});
            Frames(1);
        }
    }
};

} // namespace

TEST_F(Triggers, EnterOnceStayEveryStepExitOnce) {
    Fly(25); // from z = -0.9 to 1.5: overlapping while |z| < 0.6
    EXPECT_EQ(Count("Gate.TriggerEnter(Bullet)"), 1);
    EXPECT_EQ(Count("Bullet.TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count("Gate.TriggerExit(Bullet)"), 1);
    EXPECT_EQ(Count("Bullet.TriggerExit(Gate)"), 1);
    const int stays = Count("Gate.TriggerStay(Bullet)");
    EXPECT_GE(stays, 9);
    EXPECT_LE(stays, 12);
    EXPECT_EQ(Count("Bullet.TriggerStay(Gate)"), stays);
    // Order: enter, every stay, exit; the gate (lower slot) hears first.
    EXPECT_EQ(log.front(), "Gate.TriggerEnter(Bullet)");
    EXPECT_EQ(log[1], "Bullet.TriggerEnter(Gate)");
    EXPECT_EQ(log.back(), "Bullet.TriggerExit(Gate)");
}

TEST_F(Triggers, NoReportWithoutARigidbody) {
    GameObject& wall = Make("Wall", {0, 0, 0});
    Shape<BoxCollider>(wall, true);
    Log(wall);
    Frames(3);
    EXPECT_EQ(Count("Wall.TriggerEnter(Gate)"), 0);
    EXPECT_EQ(Count("Gate.TriggerEnter(Wall)"), 0);
}

TEST_F(Triggers, ABodyOnTheParentCountsForChildCollidersAndHearsThem) {
    GameObject& player = Make("Player", {0, 0, 5});
    Body(player, true);
    Log(player);
    GameObject& feet = Make("Feet", {0, 0, 5}, &player.GetTransform());
    Shape<BoxCollider>(feet, true);
    Log(feet);
    player.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Count("Feet.TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count("Player.TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count("Gate.TriggerEnter(Feet)"), 1);
}

TEST_F(Triggers, IgnoredLayersStaySilentAndALayerChangeCountsAtTheNextStep) {
    tw.GetWorld().GetLayers().SetName(9, "PlinkoBall");
    Physics().IgnoreLayerCollision(0, 9);
    bullet->SetLayer(9);
    bullet->GetTransform().SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_TRUE(log.empty());

    bullet->SetLayer(0);
    Frames(1);
    EXPECT_EQ(Count("Gate.TriggerEnter(Bullet)"), 1);
    Physics().IgnoreLayerCollision(0, 9, false);
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(0, 9));
}

TEST_F(Triggers, DisablingOrDeactivatingEndsThePairWithoutExitAndReenablingEntersAgain) {
    bullet->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    ASSERT_EQ(Count("Gate.TriggerEnter(Bullet)"), 1);

    bullet->GetComponent<SphereCollider>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Count("Gate.TriggerExit(Bullet)"), 0);
    bullet->GetComponent<SphereCollider>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Count("Gate.TriggerEnter(Bullet)"), 2);

    bullet->SetActive(false);
    Frames(2);
    bullet->SetActive(true);
    Frames(1);
    EXPECT_EQ(Count("Gate.TriggerExit(Bullet)"), 0);
    EXPECT_EQ(Count("Gate.TriggerEnter(Bullet)"), 3);
}

TEST_F(Triggers, DestroyingOneSideEndsThePairWithoutExit) {
    bullet->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    tw.GetWorld().Destroy(*bullet);
    Frames(3);
    EXPECT_EQ(Count("Gate.TriggerExit(Bullet)"), 0);
    EXPECT_EQ(Physics().ColliderCount(), 1u);
}

namespace {

// A target that takes the bullet out of play, as every target in the game does.
struct Consumer : Component {
    bool destroy = false;
    int hits = 0;
    void OnTriggerEnter(Collider& other) override {
        ++hits;
        if (destroy)
            engine::Destroy(other.GetGameObject());
        else
            other.GetGameObject().SetActive(false);
    }
};

} // namespace

TEST_F(Triggers, ACallbackMayDeactivateOrDestroyTheOtherObject) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        log.clear();
        auto& consumer = gate->AddComponent<Consumer>();
        consumer.destroy = destroy;
        // Many bullets in the gate at once, consumed in one delivery.
        std::vector<Handle<GameObject>> shots;
        for (int i = 0; i < 20; ++i) {
            GameObject& b = Make("Shot", {0.02f * static_cast<float>(i), 0, 0});
            Body(b, true);
            Shape<SphereCollider>(b, true).SetRadius(0.1f);
            Log(b);
            shots.emplace_back(b);
        }
        Frames(3);
        EXPECT_EQ(consumer.hits, 20);
        // A deactivated shot hears nothing after the gate took it; a destroyed one hears its enter
        // (it is still in play until the end of the frame) and nothing more.
        EXPECT_EQ(Count("Shot.TriggerEnter(Gate)"), destroy ? 20 : 0);
        EXPECT_EQ(Count("Gate.TriggerExit(Shot)"), 0);
        for (auto& h : shots)
            EXPECT_EQ(h.IsNull(), destroy);
        tw.GetWorld().Destroy(consumer);
        Frames(1);
    }
}
