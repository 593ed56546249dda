// Forces, force modes and the explosion force as the game uses them.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Not a gtest fixture itself: each test creates one as a local, so the plain and the parameterised
// tests share the same setup.
struct Forces : test::PhysicsFixture {
    Rigidbody& FloatingBody(float mass) {
        GameObject& go = Make("Body", {0, 0, 0});
        // Neither kinematic nor under gravity, so that the only velocity a test sees is the one it
        // caused.
        Rigidbody& rb = Body(go, false, false);
        rb.SetMass(mass);
        Shape<SphereCollider>(go, false);
        return rb;
    }
};

struct ModeCase {
    // On 2 kg in one step, 10 units give 0.1 as Force, 0.2 as Acceleration, 5 as Impulse and 10 as
    // VelocityChange. Only Force and Impulse divide by mass, and only Force and Acceleration scale
    // with the step.
    ForceMode mode;
    float expectedVelocity; // after one step of 0.02 s, for 10 units on a 2 kg body
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << boost::describe::enum_to_string(c.mode, "?");
}

struct ForceModes : ::testing::TestWithParam<ModeCase> {};

} // namespace

TEST_P(ForceModes, OneStepGivesTheExpectedVelocity) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(2.0f);
    rb.AddForce({0, 10, 0}, GetParam().mode);
    f.Frames(1);
    EXPECT_NEAR(rb.Velocity().y, GetParam().expectedVelocity, 1e-4f);
    EXPECT_NEAR(rb.Velocity().x, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ModeCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ModeCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ModeCase{ForceMode::VelocityChange, 10.0f}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // The fallback is a word here, unlike the "?" used for printing,
                             // because gtest accepts only letters, digits and underscores in test
                             // names.
                             return std::string(boost::describe::enum_to_string(info.param.mode, "Unknown"));
                         });

TEST(Explosion, CentredOnTheBodyWithAnUpwardModifierLiftsItStraightUp) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    // The blast sits exactly on the body, so there is no outward direction and the upward modifier
    // alone supplies one. The full 5 units on 1 kg give 5 m/s, readable before any step.
    rb.AddExplosionForce(5.0f, rb.GetTransform().Position(), 1.0f, 1.0f, ForceMode::Impulse);
    EXPECT_NEAR(rb.Velocity().y, 5.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec2(rb.Velocity().x, rb.Velocity().z)), 0.0f, 1e-5f);
    f.Frames(5);
    // Five steps of 0.02 s at 5 m/s cover about 0.5, so 0.3 leaves room for some slowing.
    EXPECT_GT(rb.GetTransform().Position().y, 0.3f);
}

TEST(Explosion, FallsOffLinearlyAndStopsAtTheRadius) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    rb.AddExplosionForce(4.0f, {-0.5f, 0, 0}, 1.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-4f); // half way to the radius: half the strength, away from it
    rb.SetVelocity({0, 0, 0});
    // The distance of 1.5 exceeds the radius of 1, so nothing at all is added and the comparison
    // can be exact.
    rb.AddExplosionForce(4.0f, {-1.5f, 0, 0}, 1.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_EQ(rb.Velocity(), glm::vec3(0.0f));
}

TEST(Bodies, KinematicBodiesIgnoreForcesAndConstraintsFreezeAxes) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    rb.SetConstraints(RigidbodyConstraints::FreezePositionX);
    rb.AddForce({3, 3, 0}, ForceMode::VelocityChange);
    f.Frames(1);
    EXPECT_NEAR(rb.Velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(rb.Velocity().y, 3.0f, 1e-4f);

    rb.SetKinematic(true);
    rb.AddForce({0, 100, 0}, ForceMode::Impulse);
    // Read only now, because the earlier step already moved the body upwards at 3 m/s.
    const float y = rb.GetTransform().Position().y;
    f.Frames(3);
    EXPECT_FLOAT_EQ(rb.GetTransform().Position().y, y);
}

TEST(Bodies, DragSlowsAsOnePlusDragTimesStep) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    rb.SetDrag(5.0f);
    rb.SetVelocity({1, 0, 0});
    f.Frames(1);
    // Expects 1 / 1.1, about 0.909. The tolerance is tight enough to tell it from a plain
    // subtraction, 1 - 0.1 = 0.9.
    EXPECT_NEAR(rb.Velocity().x, 1.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

TEST(Bodies, TorqueImpulseSpinsTheBody) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    // Any angular drag would eat into the spin over the ten steps and miss the 1 rad/s expected
    // below.
    rb.SetAngularDrag(0.0f);
    rb.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    f.Frames(10);
    EXPECT_NEAR(rb.AngularVelocity().y, 1.0f, 1e-3f);
    // Ten steps at 1 rad/s turn the body 0.2 rad, about 11 degrees. The angle read is in degrees,
    // so 5 is a loose lower bound.
    EXPECT_GT(glm::abs(rb.GetTransform().EulerAngles().y), 5.0f);
}

TEST(Bodies, APooledBodyComesBackAtRest) {
    Forces f;
    Rigidbody& rb = f.FloatingBody(1.0f);
    rb.SetVelocity({0, 4, 0});
    // Off and on again without a frame between: the switch itself clears the velocity, not a later
    // step.
    rb.GetGameObject().SetActive(false);
    rb.GetGameObject().SetActive(true);
    EXPECT_EQ(rb.Velocity(), glm::vec3(0.0f));
    // Switching only the collider keeps the motion.
    rb.SetVelocity({0, 4, 0});
    // The body stays enabled here, so losing and regaining its shape must not reset it as the
    // object switch does.
    rb.GetComponent<SphereCollider>()->SetEnabled(false);
    rb.GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_NEAR(rb.Velocity().y, 4.0f, 1e-5f);
}
