// A body at rest sleeps; static colliders that come to it, leave it or go must still be seen at once.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace engine;

namespace {

// Lets a dynamic body fall asleep, changes a static collider around it, and checks that the body
// reacts within a few frames. One test brings a trigger to a sleeping ball, the other takes the
// floor from under a sleeping box. An enum parameter picks the way it happens, and NameOf supplies
// the text for both test names and failure messages. Both tests assert that the body sleeps before
// the change, since an awake one would prove nothing.
enum class Arrival { MovedOver, EnabledOver };
const char* NameOf(Arrival a) {
    return a == Arrival::MovedOver ? "MovedOver" : "EnabledOver";
}
void PrintTo(Arrival a, std::ostream* os) {
    *os << NameOf(a);
}

struct SleepingBody : ::testing::TestWithParam<Arrival>, test::PhysicsFixture {};

} // namespace

TEST_P(SleepingBody, AStaticTriggerArrivingOverItEntersAtTheNextStep) {
    GameObject& ball = Make("Ball", {0, 0, 0});
    // Gravity is off, so the ball can come to rest at the origin with nothing under it.
    Rigidbody& body = Body(ball, false, false);
    Shape<SphereCollider>(ball, false).SetRadius(0.5f);
    Log(ball);
    const bool moved = GetParam() == Arrival::MovedOver;
    // One case starts the zone 20 away; the other starts it over the ball but switched off before
    // any frame runs. Either way no contact exists while the ball falls asleep.
    GameObject& zone = Make("Zone", moved ? glm::vec3(0, 0, 20) : glm::vec3(0, 0, 0));
    BoxCollider& trigger = Shape<BoxCollider>(zone, true);
    if (!moved) trigger.SetEnabled(false);
    Frames(200); // four seconds still: well past the time a body needs to fall asleep
    ASSERT_TRUE(body.IsSleeping());
    // An enter logged earlier would satisfy the count at the end without the arrival having done
    // anything.
    ASSERT_TRUE(log.empty());

    if (moved)
        zone.GetTransform().SetPosition({0, 0, 0});
    else
        trigger.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Count("Ball.TriggerEnter(Zone)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SleepingBody, ::testing::Values(Arrival::MovedOver, Arrival::EnabledOver),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

namespace {

enum class FloorGoes { MovedAway, Disabled, Deactivated, Destroyed };
const char* NameOf(FloorGoes f) {
    switch (f) {
    case FloorGoes::MovedAway:
        return "MovedAway";
    case FloorGoes::Disabled:
        return "Disabled";
    case FloorGoes::Deactivated:
        return "Deactivated";
    case FloorGoes::Destroyed:
        return "Destroyed";
    }
    // An enum class can hold a value outside its enumerators, and running off the end of the
    // function would then be undefined behaviour.
    return "";
}
void PrintTo(FloorGoes f, std::ostream* os) {
    *os << NameOf(f);
}

// GoogleTest ties a fixture to one parameter type, so FloorGoes needs its own beside SleepingBody.
struct SleepingBodyFloor : ::testing::TestWithParam<FloorGoes>, test::PhysicsFixture {};

} // namespace

TEST_P(SleepingBodyFloor, TheSleepingBodyFallsWhenItsStaticFloorGoes) {
    GameObject& floor = Make("Floor", {0, 0, 0});
    BoxCollider& shape = Shape<BoxCollider>(floor, false);
    shape.SetSize({4, 1, 4}); // top at y = 0.5
    // A unit box centred at 1.0 has its underside at 0.5, right on the floor's top, so it starts
    // at rest and does not drop.
    GameObject& box = Make("Box", {0, 1.0f, 0});
    Rigidbody& body = Body(box, false);
    Shape<BoxCollider>(box, false);
    Frames(250);
    ASSERT_TRUE(body.IsSleeping());
    // Measured after settling, because the solver may leave the box slightly off 1.0.
    const float restY = box.GetTransform().Position().y;

    switch (GetParam()) {
    case FloorGoes::MovedAway:
        floor.GetTransform().SetPosition({0, 0, 50});
        break;
    case FloorGoes::Disabled:
        shape.SetEnabled(false);
        break;
    case FloorGoes::Deactivated:
        floor.SetActive(false);
        break;
    case FloorGoes::Destroyed:
        Destroy(floor);
        break;
    }
    // Ten frames are 0.2 seconds, in which free fall covers about 0.2 units, well past the 0.05
    // asked for below.
    Frames(10);
    EXPECT_LT(box.GetTransform().Position().y, restY - 0.05f) << "it does not float where the floor was";
}

INSTANTIATE_TEST_SUITE_P(Table, SleepingBodyFloor,
                         ::testing::Values(FloorGoes::MovedAway, FloorGoes::Disabled, FloorGoes::Deactivated,
                                           FloorGoes::Destroyed),
                         [](const auto& info) { return std::string(NameOf(info.param)); });
