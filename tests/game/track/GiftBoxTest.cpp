// Gift boxes: shot open by bullets (which pass once it is open), a hop and a tilt, then the prize
// when the squad runs through; closed, touching it does nothing.
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameEvent;
using game::GiftBox;
using tracktest::Track;

namespace {

// Builds the box as JSON, with the skill and value spliced between two raw strings. The skill goes
// in unescaped, so it must be a plain name. Health is fixed at 10, and the tests' bullet counts
// depend on it.
std::string GiftTemplate(std::string_view skills, float value) {
    return R"({"name": "Gift", "components": [
        {"type": "BoxCollider", "isTrigger": true},
        {"type": "GiftBox", "skills": ")" +
           std::string(skills) + R"(", "health": 10, "currentValue": )" + std::to_string(value) + R"(,
         "root": "Root", "baseCollider": "", "baseModel": "Root/Closed",
         "models": ["Root/M0", "Root/M1", "Root/M2", "Root/M3", "Root/M4"]}],
      "children": [{"name": "Root", "children": [{"name": "Closed"},
        {"name": "M0"}, {"name": "M1"}, {"name": "M2"}, {"name": "M3"}, {"name": "M4"}]}]})";
}

// Joins the names of the active models under the root, so comparing with a single name also proves
// no other model is showing: two at once would read like "ClosedM1".
std::string Shown(const GiftBox& box) {
    std::string shown;
    for (Transform* model : box.root->Children())
        if (model->GetGameObject().ActiveSelf()) shown += model->GetGameObject().GetName();
    return shown;
}

// Shoots the box with bullets of damage 6 until it opens; returns them.
std::vector<GameObject*> ShootOpen(Track& f, GiftBox& box) {
    std::vector<GameObject*> shots;
    // Two shots are exactly enough: 10 - 6 leaves 4, and the second 6 uses that up. Each is
    // settled before the next is fired, at wherever the box is then.
    for (int i = 0; i < 2; ++i) {
        shots.push_back(&f.BulletAt(6.0f, box.GetTransform().Position()));
        f.Settle();
    }
    return shots;
}

} // namespace

TEST(GiftBox, TouchedWhileClosedItDoesNothing) {
    Track f;
    // GateEnter is recorded before the touch, so the empty list below means that the event was not
    // raised.
    f.Record({GameEvent::GateEnter});
    GiftBox& box = *f.Place(GiftTemplate("Money", 25.0f), 20.0f).GetComponent<GiftBox>();
    EXPECT_EQ(Shown(box), "Closed");
    f.Touch(20.0f);
    EXPECT_TRUE(box.GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.events.empty());
    EXPECT_FLOAT_EQ(f.Wallet(), 0.0f);
}

TEST(GiftBox, BulletsAreUsedUpUntilItOpensThenItHopsAndFurtherBulletsPass) {
    Track f;
    GiftBox& box = *f.Place(GiftTemplate("FireRate", 30.0f), 20.0f).GetComponent<GiftBox>();
    Collider* collider = box.baseCollider.Get();

    GameObject& first = f.BulletAt(6.0f, box.GetTransform().Position());
    f.Settle();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FLOAT_EQ(box.health, 4.0f);
    EXPECT_FALSE(box.IsOpen());

    GameObject& second = f.BulletAt(6.0f, box.GetTransform().Position());
    f.Settle();
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_TRUE(box.IsOpen());
    // 4 - 6 would be -2, so this also checks that health stops at zero.
    EXPECT_FLOAT_EQ(box.health, 0.0f);
    EXPECT_EQ(Shown(box), "M1");
    EXPECT_FALSE(collider->IsEnabled()); // in the air

    f.tw.Advance(0.5f);
    EXPECT_TRUE(collider->IsEnabled());
    // The hop carries the box 15 units on, from 20 to 35.
    EXPECT_NEAR(box.GetTransform().Position().z, 35.0f, 1e-4f);
    const float tilt = box.root->LocalEulerAngles().x;
    EXPECT_GT(tilt, 0.0f);
    EXPECT_LT(tilt, 10.0f);

    // Aimed at the box's new place with the collider back on, so the bullet survives because the
    // box is open, not because it missed.
    GameObject& third = f.BulletAt(6.0f, box.GetTransform().Position());
    f.Settle();
    EXPECT_TRUE(third.ActiveSelf());
    EXPECT_FLOAT_EQ(box.health, 0.0f);
}

TEST(GiftBox, TheTiltKeepsAddingTenDegreesEveryTenSeconds) {
    Track f;
    GiftBox& box = *f.Place(GiftTemplate("FireRate", 30.0f), 20.0f).GetComponent<GiftBox>();
    ShootOpen(f, box);
    f.tw.Advance(20.0f);
    // Two ten-second turns of ten degrees make 20. The tolerance is worth about half a second of
    // tilt at that average rate.
    EXPECT_NEAR(box.root->LocalEulerAngles().x, 20.0f, 0.5f);
}

// One prize and the full state expected after it. Range, rate, shot and wallet are final values,
// not gains, so the fields a prize should leave alone hold the starting values and catch side
// effects.
struct PrizeCase {
    const char* skills;
    float value;
    const char* shown;
    float range;
    float rate;
    game::ShootType shot;
    float wallet;
};
class GiftBoxPrize : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(GiftBoxPrize, RunningThroughTheOpenBoxGrantsItsPrizeLikeAGate) {
    const PrizeCase c = GetParam();
    Track f;
    f.Record({GameEvent::GateEnter});
    GiftBox& box = *f.Place(GiftTemplate(c.skills, c.value), 20.0f).GetComponent<GiftBox>();
    ShootOpen(f, box);
    // The collider is off during the hop, so the box must land before it can be touched.
    f.tw.Advance(0.5f);
    EXPECT_EQ(Shown(box), c.shown);
    // Uses the box's present z, since it no longer stands at 20.
    f.Touch(box.GetTransform().Position().z);

    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
    EXPECT_EQ(f.events, std::vector<std::string>{"GateEnter"});
    GameObject* fx = f.Taken("NewEvolveFX");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Position(), f.player->GetTransform().Position());
    // FireRange 50 gives 20 + 50 * 0.1 = 25; FireRate 30 gives 0.75 + 30 * 0.0066 = 0.948.
    EXPECT_NEAR(f.stats->BaseRange, c.range, 1e-4f);
    EXPECT_NEAR(f.stats->BaseRate, c.rate, 1e-4f);
    EXPECT_EQ(f.shooter->shootType, c.shot);
    EXPECT_FLOAT_EQ(f.Wallet(), c.wallet);
}

// Starting stats: range 20, rate 0.75; range gains 0.1 a point, rate 0.0066.
INSTANTIATE_TEST_SUITE_P(
    Prizes, GiftBoxPrize,
    ::testing::Values(PrizeCase{"FireRange", 50, "M0", 25.0f, 0.75f, game::ShootType::Single, 0.0f},
                      PrizeCase{"FireRate", 30, "M1", 20.0f, 0.948f, game::ShootType::Single, 0.0f},
                      PrizeCase{"DoubleShoot", 0, "M2", 20.0f, 0.75f, game::ShootType::Double, 0.0f},
                      PrizeCase{"TripleShoot", 0, "M3", 20.0f, 0.75f, game::ShootType::Triple, 0.0f},
                      PrizeCase{"Money", 25, "M4", 20.0f, 0.75f, game::ShootType::Single, 25.0f}),
    [](const auto& info) { return std::string(info.param.skills); });
