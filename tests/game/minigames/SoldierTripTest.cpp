// A soldier's trip from the wheel to the minigame: the jump onto the band, the ride parented to the
// current area, and the area's next free slot, where it waits for the hand-over.
#include "engine/anim/Animator.h"
#include "game/runner/SoldierAnimator.h"
#include "tests/game/minigames/MinigameFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Soldier;
using minigametest::Flow;

namespace {

// Jumps at 10 units per second, rides at 5.
constexpr const char* Speeds = R"("BandObjectJumpSpeed": 10, "BandForwardSpeed": 5)";
// The landing point is (-6.5, 0.3, 13): the band's x and y, and this z plus 1.
const glm::vec3 OnWheel{-3.5f, 0.0f, 12.0f};

// This flag is on while the soldier rides the band and off again once it has its slot.
bool SimpleRunning(const Soldier& s) {
    return s.GetSoldierAnimator()->GetAnimator()->GetBool("SimpleRunning");
}

// A soldier standing on a platform of the wheel, as the wheel leaves it.
Soldier& OnTheWheel(Flow& f, const glm::vec3& at = OnWheel) {
    GameObject& wheel = f.tw.Create("Wheel");
    Soldier* s = f.Spawn(at);
    // Keeps the world position while parenting, so the soldier stands at `at` wherever the wheel
    // is.
    s->GetTransform().SetParent(&wheel.GetTransform(), true);
    // Facing backwards, so the test can see that the trip turns the soldier round.
    s->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return *s;
}

} // namespace

TEST(SoldierTrip, JumpsOntoTheBandRidesIntoTheAreaAndTakesItsNextSlot) {
    Flow f(2, 2, Speeds);
    Soldier& s = OnTheWheel(f);
    Transform& t = s.GetTransform();
    const Transform& area = f.AreaAt(0).GetTransform();
    s.MoveToBand(0);
    EXPECT_EQ(t.Parent(), nullptr) << "off the wheel at once";

    // The landing: at the band's x and y, one unit ahead.
    int frames = 0;
    // Becoming a child of the area marks the end of the jump. The limit of 120 frames, two
    // seconds, ends the loop if that never happens.
    while (t.Parent() != &area && frames < 120) {
        f.tw.Step();
        ++frames;
    }
    // The distance is the root of 9 + 0.09 + 1, about 3.18 units, so the jump takes about 0.32 s
    // or 19 frames.
    const float jump = glm::distance(OnWheel, glm::vec3(-6.5f, 0.3f, 13.0f)) / 10.0f;
    EXPECT_NEAR(frames / 60.0f, jump, 3.0f / 60.0f);
    EXPECT_NEAR(t.Position().x, minigametest::BandAt.x, 1e-4f);
    EXPECT_NEAR(t.Position().y, minigametest::BandAt.y, 1e-4f);
    // Wider than the other margins, because a single frame of riding already adds 5 / 60 = 0.083.
    EXPECT_NEAR(t.Position().z, OnWheel.z + 1.0f, 0.1f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared. A result of 1 means no turn is left.
    EXPECT_NEAR(glm::abs(glm::dot(t.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_TRUE(SimpleRunning(s));

    // The ride: along the band to the area's local z = 0, 27 units at 5 per second.
    f.tw.Advance(2.7f);
    EXPECT_EQ(t.Parent(), &area);
    // 2.7 s at 5 per second cover 13.5 of the 27 units, which is halfway.
    EXPECT_NEAR(t.LocalPosition().z, -13.5f, 0.2f);
    EXPECT_NEAR(t.Position().x, minigametest::BandAt.x, 1e-4f);
    EXPECT_TRUE(f.manager->soldiers.empty()) << "listed only on arrival";

    // 5.5 s of riding in all, just past the 5.4 s that 27 units take.
    f.tw.Advance(2.8f);
    ASSERT_EQ(f.manager->soldiers.size(), 1u);
    EXPECT_EQ(f.manager->soldiers[0].Get(), &s);
    EXPECT_EQ(t.Parent(), &f.SlotOf(0, 0));
    EXPECT_FALSE(SimpleRunning(s));
    // The slot becomes the parent on arrival; position, turn and scale need this extra moment to
    // settle.
    f.tw.Advance(0.25f);
    EXPECT_NEAR(glm::length(t.LocalPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(t.LocalEulerAngles().y, Soldier::SlotYaw, 1e-3f);
    EXPECT_NEAR(t.LocalScale().x, Soldier::SlotScale, 1e-4f);
    EXPECT_EQ(f.pools->OutCount(game::PoolName::NewEvolveFX), 1u) << "the effect when it sits down";
    EXPECT_FALSE(s.CanTakeDamage()) << "it waits for the hand-over, out of the squad";
}

TEST(SoldierTrip, SoldiersLeaveTheWheelATenthOfASecondApart) {
    Flow f(1, 4, Speeds);
    Soldier& first = OnTheWheel(f);
    Soldier& fourth = OnTheWheel(f, OnWheel + glm::vec3(0.0f, 0.0f, 1.0f));
    first.MoveToBand(0);
    // The argument is the soldier's place in line, worth 0.1 s each, so 3 means a wait of 0.3 s.
    fourth.MoveToBand(3);
    const glm::vec3 waiting = fourth.GetTransform().Position();
    f.tw.Advance(0.25f);
    EXPECT_GT(glm::distance(first.GetTransform().Position(), OnWheel), 1.0f);
    EXPECT_EQ(fourth.GetTransform().Position(), waiting) << "its 0.3 s have not passed";
    // 0.35 s in all, just past the wait.
    f.tw.Advance(0.1f);
    EXPECT_NE(fourth.GetTransform().Position(), waiting);
}

TEST(SoldierTrip, ArrivalsFillTheSlotsInOrderAndTheSurplusSitsInTheFirst) {
    Flow f(1, 2);
    Soldier* s[4];
    for (Soldier*& one : s) {
        one = f.Spawn({-3.0f, 0.0f, 45.0f});
        // Skips jump and ride, so the order of the calls is the order of arrival.
        one->AddToMiniGame();
    }
    EXPECT_EQ(s[0]->GetTransform().Parent(), &f.SlotOf(0, 0));
    EXPECT_EQ(s[1]->GetTransform().Parent(), &f.SlotOf(0, 1));
    // With both slots taken, the third and the fourth go to slot 0; the surplus does not go round
    // to slot 1.
    EXPECT_EQ(s[2]->GetTransform().Parent(), &f.SlotOf(0, 0));
    EXPECT_EQ(s[3]->GetTransform().Parent(), &f.SlotOf(0, 0));
    EXPECT_EQ(f.AreaAt(0).GetSlot(), &f.SlotOf(0, 0));
    EXPECT_EQ(f.manager->soldiers.size(), 4u);
}

TEST(SoldierTrip, WithoutABandTheSoldierGoesStraightIntoTheArea) {
    Flow f(1, 2, Speeds);
    f.tw.GetWorld().Destroy(f.band->GetGameObject());
    // Lets the destruction take effect before the soldier looks for the band.
    f.tw.Step();
    Soldier& s = OnTheWheel(f);
    s.MoveToBand(0);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "no BandManager"), 1);
    // No step has run since the call, so the soldier must be seated within MoveToBand itself.
    EXPECT_EQ(s.GetTransform().Parent(), &f.SlotOf(0, 0));
    EXPECT_EQ(f.manager->soldiers.size(), 1u);
}

TEST(SoldierTrip, ASoldierPutAwayOnTheWayTravelsNoFurther) {
    Flow f(1, 2, Speeds);
    Soldier& s = OnTheWheel(f);
    s.MoveToBand(0);
    // About a third of the way through the 0.32 s jump, so the soldier is put away in mid-air.
    f.tw.Advance(0.1f);
    s.GetGameObject().SetActive(false);
    const glm::vec3 at = s.GetTransform().Position();
    // Longer than the whole trip of about 5.7 s, so a jump or ride still running would have moved
    // the soldier and listed it.
    f.tw.Advance(7.0f);
    EXPECT_EQ(s.GetTransform().Position(), at);
    EXPECT_TRUE(f.manager->soldiers.empty());
}
