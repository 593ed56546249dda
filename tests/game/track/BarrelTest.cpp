// Barrels: bullets count their health down without being stopped; at 0 a coin takes the barrel's
// place.
#include "engine/render/Text3D.h"
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Barrel;
using tracktest::Track;

namespace {

// Both tests count from this health of 10. The barrel finds its label by the child's name, and its
// collider is a trigger, so contact alone pushes nothing back.
const char* BarrelTemplate = R"({"name": "Barrel",
  "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "Barrel", "health": 10, "barrelText": "Label"}],
  "children": [{"name": "Label", "components": [{"type": "Text3D"}]}]})";

} // namespace

TEST(Barrel, TenHitByFourFourFourReadsSixTwoZeroAndBurstsIntoACoinWhileTheBulletsFlyOn) {
    Track f;
    GameObject& go = f.Place(BarrelTemplate, 20.0f);
    go.GetTransform().SetPosition({1.0f, 0.0f, 20.0f});
    Barrel* barrel = go.GetComponent<Barrel>();
    Text3D* label = barrel->barrelText.Get();
    EXPECT_EQ(label->text, "10");

    std::vector<GameObject*> bullets;
    // The missing coin is checked before every shot, so it can only come from the third. The count
    // goes 10 - 4 = 6, 6 - 4 = 2, and 2 - 4 would be -2 but reads 0.
    for (const char* reads : {"6", "2", "0"}) {
        EXPECT_EQ(f.Taken("Coin"), nullptr);
        bullets.push_back(&f.BulletAt(4.0f, go.GetTransform().Position()));
        f.Settle();
        EXPECT_EQ(label->text, reads);
    }
    // The health itself stops at 0, not just the text on the label.
    EXPECT_FLOAT_EQ(barrel->health, 0.0f);
    EXPECT_FALSE(go.ActiveSelf());
    GameObject* coin = f.Taken("Coin");
    ASSERT_NE(coin, nullptr);
    // The barrel was moved to x = 1, so a coin that kept only the distance along the track would
    // miss this.
    EXPECT_EQ(coin->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 20.0f));
    for (GameObject* bullet : bullets)
        EXPECT_TRUE(bullet->ActiveSelf());
}

TEST(Barrel, AnOverkillReadsZeroAndOnlyBulletsCount) {
    Track f;
    GameObject& go = f.Place(BarrelTemplate, 20.0f);
    // The stray has a rigidbody and stands at the barrel's z, so it differs from a bullet in what
    // it is, not in where it is.
    GameObject& stray = f.PlaceTagged("Untagged", 20.0f, R"({"type": "Rigidbody", "isKinematic": true})");
    f.Settle();
    EXPECT_EQ(go.GetComponent<Barrel>()->barrelText->text, "10");
    stray.SetActive(false);
    f.BulletAt(25.5f, go.GetTransform().Position());
    f.Settle();
    EXPECT_EQ(go.GetComponent<Barrel>()->barrelText->text, "0");
    EXPECT_EQ(f.Out(game::PoolName::Money), 1u);
}
