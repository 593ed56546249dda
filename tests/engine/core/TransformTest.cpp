// Poses, parents and Euler angles. Conventions: y up, +z forward, +x right; Euler z, then x, then y.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using namespace engine;

namespace {

// Sets known poses on transforms and compares what they read back, component by component, within
// a small tolerance. ExpectNear handles vectors and ExpectSameRotation handles quaternions; both
// use this tolerance unless a test passes a wider one. The tests go from parent chains and
// reparenting through direction vectors and Euler conversion to point conversions. Those that need
// transforms make their own TestWorld, so no pose carries over from one test to another.
constexpr float Eps = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = Eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // tolerance corresponds to roughly 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, Eps);
}

} // namespace

TEST(Transform, WorldPoseComposesDownTheChain) {
    test::TestWorld tw;
    Transform& parent = tw.Create("P").GetTransform();
    Transform& child = tw.Create("C", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1}); // one unit ahead of the parent, in its space

    // Scale, then turn, then move: (0,0,1) doubles to (0,0,2), the 90 degree yaw takes it to
    // (2,0,0), and the parent's position makes it (12,0,0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectSameRotation(child.Rotation(), parent.Rotation());

    child.SetPosition({10, 5, 0});
    // The way back: (10,5,0) less the parent's position is (0,5,0), the yaw leaves y alone, and
    // halving gives 2.5.
    ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
    // No rotation in the world means the local one must undo the parent's yaw of 90, and -90 reads
    // as 270.
    child.SetRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0});

    // Moving the parent later moves the child: cached world values follow.
    const uint32_t stamp = child.ChangeStamp();
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 5, 0});
    // The stamp has to change although no setter was called on the child itself.
    EXPECT_NE(child.ChangeStamp(), stamp);
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    test::TestWorld tw;
    Transform& parent = tw.Create("P").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    Transform& kept = tw.Create("Kept").GetTransform();
    kept.SetPosition({5, 0, 4});
    // The world offset (0,0,4) turned back by 90 degrees is (-4,0,0), and the parent's scale of 2
    // halves it to (-2,0,0).
    ASSERT_TRUE(kept.SetParent(&parent, true));
    ExpectNear(kept.Position(), {5, 0, 4});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    ExpectNear(kept.LocalPosition(), {-2, 0, 0});
    ExpectNear(kept.EulerAngles(), {0, 0, 0});

    Transform& local = tw.Create("Local").GetTransform();
    local.SetPosition({0, 0, 1});
    // Here the local values stay and the world pose jumps: (0,0,1) becomes (2,0,0) under the
    // parent, plus 5 on x gives 7.
    ASSERT_TRUE(local.SetParent(&parent, false));
    ExpectNear(local.LocalPosition(), {0, 0, 1});
    ExpectNear(local.Position(), {7, 0, 0});

    ASSERT_TRUE(kept.SetParent(nullptr, true));
    ExpectNear(kept.Position(), {5, 0, 4});
    EXPECT_EQ(tw.GetScene().RootObjects().back(), &kept.GetGameObject());
}

TEST(Transform, SetParentRefusesCyclesAndFollowsActivation) {
    test::TestWorld tw;
    Transform& a = tw.Create("A").GetTransform();
    Transform& b = tw.Create("B", &a).GetTransform();
    // B is already a child of A, so this would close a loop. A refusal returns false and leaves
    // the parent as it was.
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), nullptr);

    GameObject& off = tw.Create("Off");
    off.SetActive(false);
    b.SetParent(&off.GetTransform());
    EXPECT_FALSE(b.GetGameObject().ActiveInHierarchy());
    b.SetParent(&a);
    EXPECT_TRUE(b.GetGameObject().ActiveInHierarchy());
}

TEST(Transform, DirectionsFollowTheRotation) {
    struct Case {
        glm::vec3 euler, forward, right, up;
    };
    // Positive yaw takes +z to +x, positive pitch takes +z to -y, and positive roll takes +x to
    // +y.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   // turn right
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},   // pitch down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},   // roll left
        {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, // turn round
    };
    test::TestWorld tw;
    Transform& t = tw.Create("T").GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        t.SetEulerAngles(c.euler);
        ExpectNear(t.Forward(), c.forward);
        ExpectNear(t.Right(), c.right);
        ExpectNear(t.Up(), c.up);
    }
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set, read;
    };
    // Pitch reads back within 90 degrees of level, so 100 becomes 180 - 100 = 80 with yaw and roll
    // both turned by 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 0, -0.001f}, {0, 0, 359.999f}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{100, 0, 0}, {80, 180, 180}}, // past straight down reads as the other way round
        {{90, 0, 0}, {90, 0, 0}},      // straight down: yaw and roll share an axis
        {{90, 30, 0}, {90, 30, 0}},
    };
    test::TestWorld tw;
    Transform& t = tw.Create("T").GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        t.SetLocalEulerAngles(c.set);
        const glm::vec3 read = t.LocalEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            // The upper bound is strict: 360 itself must read as 0, and a tiny negative angle must
            // not round up to 360.
            EXPECT_LT(read[i], 360.0f);
        }
        // Degrees that have been through a float quaternion and back carry more rounding error
        // than the default tolerance allows for.
        ExpectNear(read, c.read, 2e-3f);
        ExpectSameRotation(EulerToQuat(read), EulerToQuat(c.set));
    }
}

TEST(Transform, EulerRoundTripsOverAGrid) {
    // Pitch stops at 80 either way, short of the 90 degrees where yaw and roll merge. The grid has
    // 5 x 8 x 6 = 240 rotations.
    for (float x = -80; x <= 80; x += 40)
        for (float y = -180; y < 180; y += 45)
            for (float z = -180; z < 180; z += 60) {
                const glm::quat q = EulerToQuat({x, y, z});
                ExpectSameRotation(EulerToQuat(QuatToEuler(q)), q);
            }
}

TEST(Transform, LookAtTurnsForwardTowardsThePoint) {
    test::TestWorld tw;
    Transform& t = tw.Create("T").GetTransform();
    t.SetPosition({1, 0, 0});
    t.LookAt({11, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
    // The direction is taken from the transform's own position: (1,0,-5) less (1,0,0) is straight
    // back along z.
    t.LookAt({1, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
}

TEST(Transform, TranslateRotateAndPointConversions) {
    test::TestWorld tw;
    Transform& parent = tw.Create("P").GetTransform();
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& t = tw.Create("T", &parent).GetTransform();
    t.Translate({0, 0, 3}); // world offset, whatever the parent's turn
    ExpectNear(t.Position(), {0, 0, 3});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({1, 0, 0}), {0, 0, -1});

    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Rotate adds to the current rotation, so two quarter turns from the identity read as 180.
    t.Rotate({0, 90, 0});
    t.Rotate({0, 90, 0});
    ExpectNear(t.LocalEulerAngles(), {0, 180, 0});
}
