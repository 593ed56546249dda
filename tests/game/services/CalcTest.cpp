// The math helpers' exact results, the money text first.
#include "game/services/Calc.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace engine;
using game::Calc;

namespace {

// Checks the Calc helpers against worked values: money text, rounding, list scans, vectors,
// curves, colours and scene queries. The money text is table driven: two tables of MoneyCase rows
// feed one parameterised test, and every other test calls the helpers directly. Vector results go
// through ExpectVec, which allows 1e-5 on each component because normalising and rotating leave
// rounding errors. Only the last test builds a world, since its helpers work on transforms and
// colliders.
void ExpectVec(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

} // namespace

// One row of the money tables: the arguments and the exact text they must give. digit is the
// number of decimals and may be negative, which then counts as zero. removeDigits drops the
// decimals only when the value is whole to the hundredth.
struct MoneyCase {
    float value;
    int digit;
    bool removeDigits;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as MoneyCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.value << " to " << c.digit << " digits" << (c.removeDigits ? ", whole without" : "") << " -> "
        << c.text;
}

// Adds nothing to the base; it only names the suite that both tables below are attached to, so a
// new table needs no new test body.
class LimitedFloatWithDot : public testing::TestWithParam<MoneyCase> {};

TEST_P(LimitedFloatWithDot, FormatsWithAPointAndDropsDecimalsOfWholeHundredths) {
    const MoneyCase c = GetParam();
    EXPECT_EQ(Calc::LimitedFloatWithDot(c.value, c.digit, c.removeDigits), c.text);
}

// With removeDigits set, 3.004 is 3.00 to the hundredth and loses its decimals, while 2.96 is not
// whole there, so it keeps one decimal and rounds to "3.0". The row with 12000000 rules out
// exponents and digit grouping.
INSTANTIATE_TEST_SUITE_P(Table, LimitedFloatWithDot,
                         testing::Values(MoneyCase{350.0f, 1, true, "350"}, MoneyCase{12.5f, 1, true, "12.5"},
                                         MoneyCase{3.004f, 1, true, "3"}, MoneyCase{2.96f, 1, true, "3.0"},
                                         MoneyCase{350.0f, 1, false, "350.0"}, MoneyCase{0.0f, 1, true, "0"},
                                         MoneyCase{-4.25f, 2, true, "-4.25"},
                                         MoneyCase{12000000.0f, 1, true, "12000000"},
                                         MoneyCase{1.5f, -2, false, "2"}));

// The player reads the number as written in decimal: a half rounds away from zero whether or not
// binary holds it exactly (12.25 is exact, 0.35 and 1.005 are a hair below).
INSTANTIATE_TEST_SUITE_P(
    Halves, LimitedFloatWithDot,
    testing::Values(MoneyCase{12.25f, 1, false, "12.3"}, MoneyCase{0.25f, 1, false, "0.3"},
                    MoneyCase{0.15f, 1, false, "0.2"}, MoneyCase{0.35f, 1, false, "0.4"},
                    MoneyCase{1.005f, 2, false, "1.01"}, MoneyCase{2.5f, 0, false, "3"},
                    MoneyCase{-12.25f, 1, false, "-12.3"}, MoneyCase{12.24f, 1, false, "12.2"},
                    MoneyCase{9.96f, 1, false, "10.0"}, MoneyCase{999.95f, 1, true, "1000.0"},
                    MoneyCase{-0.04f, 1, false, "0.0"}, MoneyCase{0.05f, 0, false, "0"}));

TEST(Calc, LimitedFloatWithDotWritesTextsLongerThanItsOldBuffer) {
    // 39 integer digits, a point and 30 decimals: 71 characters.
    const std::string text = Calc::LimitedFloatWithDot(-3.4028235e38f, 30, false);
    // The integer part is the float's exact value, not its shortest digits followed by zeros.
    EXPECT_EQ(text, "-340282346638528859811704183484516925440." + std::string(30, '0'));
    // No float has a digit past the 45th decimal of its shortest text; more decimals are not padded.
    EXPECT_EQ(Calc::LimitedFloatWithDot(0.5f, 1000, false),
              "0." + std::string(1, '5') + std::string(44, '0'));
    // 1e-45f is the smallest positive float, so its single digit sits at the last decimal place a
    // float can need: 44 zeros, then the 1.
    EXPECT_EQ(Calc::LimitedFloatWithDot(1e-45f, 45, false), "0." + std::string(44, '0') + "1");
}

// Unlike the money text, this rounds a tie to the even neighbour: 2.5 gives 2 here but "3" there.
// The two are not interchangeable for values shown to the player.
TEST(Calc, LimitDigitsRoundsHalvesToEven) {
    EXPECT_EQ(Calc::LimitDigits(2.5f, 0), 2.0f);
    EXPECT_EQ(Calc::LimitDigits(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(Calc::LimitDigits(1.2345f, 2), 1.23f);
}

TEST(Calc, DirectionAndLookAt) {
    // Equal points have no direction, so the result must be the zero vector and not the NaN of a
    // division by zero length; LookAt answers the same case with the identity rotation.
    ExpectVec(Calc::Direction({1, 1, 1}, {1, 1, 1}, false, false), {0, 0, 0});
    const glm::quat none = Calc::LookAt({1, 1, 1}, {1, 1, 1}, false, false);
    EXPECT_FLOAT_EQ(none.w, 1.0f);
    ExpectVec(Calc::Direction({0, 0, 0}, {0, 3, 4}, false, false), {0, 0.6f, 0.8f});
    // With both flags set the vector is divided by its full length 5 first, then loses y and is
    // negated, so its length is 0.8 and not 1.
    ExpectVec(Calc::Direction({0, 0, 0}, {0, 3, 4}, true, true), {0, 0, -0.8f}); // y zeroed, not renormalised
    const glm::quat right = Calc::LookAt({0, 0, 0}, {5, 0, 0}, false, false);
    // The rotation carries local forward, +Z, onto the direction to the target.
    ExpectVec(right * glm::vec3(0, 0, 1), {1, 0, 0});
    // A target straight overhead is parallel to the world's up axis, where a look rotation has no
    // unique roll; forward must still end up on +Y.
    ExpectVec(Calc::LookAt({0, 0, 0}, {0, 7, 0}, false, false) * glm::vec3(0, 0, 1), {0, 1, 0});
}

TEST(Calc, ListHelpers) {
    const std::vector<float> v{3, 7, 7};
    // On a tie the last index wins: 7 stands at 1 and 2, and 2 is returned. The lowest value
    // follows the same rule.
    EXPECT_EQ(Calc::GetHighestFloat(v), (std::pair<float, int>{7.0f, 2}));
    const std::vector<float> low{2, 5, 2, 9};
    EXPECT_EQ(Calc::GetLowestFloat(low), (std::pair<float, int>{2.0f, 2}));
    const std::vector<float> avg{1, 2, 3, 2};
    // The mean is 8 / 4 = 2, and the index is that of the last element equal to it, 3 and not 1.
    EXPECT_EQ(Calc::GetAvarage(avg), (std::pair<float, int>{2.0f, 3}));
    const std::vector<float> noMean{1, 2};
    // When no element equals the mean, the index is 0, so 0 alone does not prove that the first
    // element matches.
    EXPECT_EQ(Calc::GetAvarage(noMean), (std::pair<float, int>{1.5f, 0}));
    // An empty list gives index -1 here but 0 from GetAvarage, so a caller cannot test both for
    // emptiness in the same way.
    EXPECT_EQ(Calc::GetHighestFloat({}), (std::pair<float, int>{0.0f, -1}));
    EXPECT_EQ(Calc::GetAvarage({}), (std::pair<float, int>{0.0f, 0}));
    const std::vector<glm::vec3> points{{0, 0, 0}, {2, 4, 6}};
    ExpectVec(Calc::MidPoint(points), {1, 2, 3});
    ExpectVec(Calc::MidPoint({}), {0, 0, 0});
}

TEST(Calc, VectorHelpers) {
    // A quarter turn about Y: (x, y, z) becomes (z, y, -x), and the height stays.
    ExpectVec(Calc::Right({1, 2, 3}), {3, 2, -1});
    ExpectVec(Calc::SetAxis({1, 2, 3}, 'y', 9), {1, 9, 3});
    // An unknown axis letter leaves the vector as it was.
    ExpectVec(Calc::SetAxis({1, 2, 3}, 'w', 9), {1, 2, 3});
    // Each flag takes that axis from the second vector; y is off, so the 2 stays.
    ExpectVec(Calc::ChangeVector({1, 2, 3}, {7, 8, 9}, true, false, true), {7, 2, 9});
    EXPECT_NEAR(Calc::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    EXPECT_NEAR(Calc::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-3f);
    // A zero vector has no angle; the result must be 0, not NaN.
    EXPECT_EQ(Calc::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Calc::ReturnIn01Range(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Calc::ReturnIn01Range(10, 20, 25), 1.0f);
    // With equal bounds there is no range to divide by: a value below them gives 0, and one that
    // reaches them gives 1.
    EXPECT_FLOAT_EQ(Calc::ReturnIn01Range(10, 10, 9), 0.0f);
    EXPECT_FLOAT_EQ(Calc::ReturnIn01Range(10, 10, 10), 1.0f);
}

TEST(Calc, Curves) {
    const glm::vec3 a{0, 0, 0}, b{2, 2, 0}, c{4, 0, 0};
    // A quadratic Bezier: the weights at 0.5 are 0.25, 0.5 and 0.25, so x = 1 + 1 and y = 1.
    ExpectVec(Calc::Curve(a, b, c, 0.5f), {2, 1, 0});
    ExpectVec(Calc::Curve(a, b, c, 2.0f), c);
    // At 2 the weights are 1, -4 and 4, so x = -8 + 16 and y = -8; the curve runs on past c
    // instead of stopping there.
    ExpectVec(Calc::CurveUnclamped(a, b, c, 2.0f), {8, -8, 0});
    // At u = 0.5: p = (1,1,0), q = (3,1,0), two apart; moved 0.5 towards q.
    ExpectVec(Calc::CurveMoveTowords(a, b, c, 0.5f), {1.5f, 1, 0});
    // At u = 1: p = b, q = c, 2.83 apart; moved 1 towards c.
    ExpectVec(Calc::CurveMoveTowords(a, b, c, 1.0f), {2.0f + 0.70710678f, 2.0f - 0.70710678f, 0});
    ExpectVec(Calc::CurveMoveTowords(c, c, c, 0.5f), c); // p equals q
}

TEST(Calc, ColoursAndCircles) {
    // A third of a turn in hue takes red to green. The input alpha of 0.3 is not carried over: the
    // result is opaque.
    const Color green = Calc::AddHSVToRGB({1, 0, 0, 0.3f}, 1.0f / 3.0f, 0, 0);
    EXPECT_NEAR(green.r, 0.0f, 1e-5f);
    EXPECT_NEAR(green.g, 1.0f, 1e-5f);
    EXPECT_NEAR(green.b, 0.0f, 1e-5f);
    EXPECT_EQ(green.a, 1.0f);
    const Color bright = Calc::AddHSVToRGB({0.5f, 0.5f, 0.5f, 1}, 0, 0, 1.0f); // not clamped
    EXPECT_NEAR(bright.r, 1.5f, 1e-5f);

    const std::vector<glm::vec3> ring = Calc::GetPositionsInRadius(4, 3.0f);
    ASSERT_EQ(ring.size(), 4u);
    // The ring starts at +Z and goes through +X to -Z, a quarter turn per point for four points.
    ExpectVec(ring[0], {0, 0, 3});
    ExpectVec(ring[1], {3, 0, 0}); // on the circle: the radius counts once
    ExpectVec(ring[2], {0, 0, -3});
}

TEST(Calc, TransformsAndQueries) {
    test::TestWorld tw;
    GameObject& parent = tw.Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    GameObject& child = tw.Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 2, 3});
    child.GetTransform().SetLocalScale(glm::vec3(2));
    // Resets in world space: under a parent at x = 5 the child lands on the world origin.
    // LocalResetAll zeroes the local values instead, which puts it on the parent.
    Calc::ResetAll(child.GetTransform());
    ExpectVec(child.GetTransform().Position(), {0, 0, 0});
    ExpectVec(child.GetTransform().LocalScale(), {1, 1, 1});
    Calc::LocalResetAll(child.GetTransform());
    ExpectVec(child.GetTransform().Position(), {5, 0, 0});

    auto body = [&](const char* name, glm::vec3 at) -> Transform* {
        GameObject& go = tw.Create(name);
        go.GetTransform().SetPosition(at);
        go.AddComponent<SphereCollider>();
        return &go.GetTransform();
    };
    Transform* far = body("Far", {3, 0, 0});
    Transform* near = body("Near", {0, 0, 1});
    Transform* high = body("High", {0, 2, 0});
    // Lets the world take in the new colliders before they are queried.
    tw.Step();
    GameObject* closest = Calc::GetClosestObject(glm::vec3(0.0f), 10.0f, AllLayers);
    ASSERT_NE(closest, nullptr);
    EXPECT_EQ(closest->GetName(), "Near");
    EXPECT_EQ(Calc::GetClosestObjects(glm::vec3(0.0f), 10.0f, AllLayers).size(), 3u);
    EXPECT_EQ(Calc::GetClosestObject(glm::vec3(50.0f), 1.0f, AllLayers), nullptr);
    // The third argument caps the hits, so two of the three spheres in reach come back.
    const auto spheres = Calc::GetObjectsSphere<SphereCollider>(glm::vec3(0.0f), 10.0f, 2, AllLayers);
    EXPECT_EQ(spheres.size(), 2u);
    const auto boxes =
        Calc::GetObjectsBox<BoxCollider>({3, 0, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0), 4, AllLayers);
    ASSERT_EQ(boxes.size(), 1u);
    // The list keeps a null entry for a hit that lacks the requested type, here a sphere asked for
    // as a box, so callers must check each entry.
    EXPECT_EQ(boxes[0], nullptr); // a hit without the component

    std::vector<Transform*> list{high, far, near};
    const std::vector<Transform*> candidates{far, near};
    EXPECT_EQ(Calc::GetClosestObject<Transform>({0, 0, 0}, candidates), near);
    // True sorts from highest to lowest. The other two share y = 0, so only the first place is
    // checked.
    Calc::SortByY(list, true);
    EXPECT_EQ(list[0], high);
}
