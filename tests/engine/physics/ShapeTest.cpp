// Every collider shape sits where its object and fields put it, scaled by the object's transform.
#include "engine/render/Render.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Builds colliders of different shapes and probes them with tiny overlap spheres to see what space
// they really fill. Each ShapeCase holds a function that sets up the collider on a given object,
// one point that must hit and one that must miss; the Table below feeds the cases to a single
// test. Two separate tests cover an unknown primitive name and a scale changed after the collider
// was added.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    glm::vec3 inside;  // a point just inside the shape
    glm::vec3 outside; // a point just outside, that a wrongly sized or turned shape would cover
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries only the parameter; each test makes its own PhysicsFixture as a local and hands it to
// Hits.
struct Shapes : ::testing::TestWithParam<ShapeCase> {};

// A radius of 0.01 makes the sphere nearly a point, small against the 0.05 or more by which the
// probes usually clear a surface.
bool Hits(test::PhysicsFixture& f, glm::vec3 p) {
    return !f.Physics().OverlapSphere(p, 0.01f).empty();
}

} // namespace

TEST_P(Shapes, FoundInsideAndNotOutside) {
    test::PhysicsFixture f;
    // Stands away from the origin so that a shape left there would fail the inside probe. The
    // probe offsets are along world axes and do not turn or scale with the object. No frame runs
    // before the probes, so the shape must be in place as soon as it is built.
    GameObject& go = f.Make("Shape", {10, 0, 0});
    GetParam().build(go);
    EXPECT_TRUE(Hits(f, glm::vec3(10, 0, 0) + GetParam().inside));
    EXPECT_FALSE(Hits(f, glm::vec3(10, 0, 0) + GetParam().outside));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shapes,
    ::testing::Values(ShapeCase{"Box",
                                [](GameObject& g) {
                                    // Half the size is 1 along x and 0.5 along y, so 0.95 is
                                    // inside and y = 0.6 is outside.
                                    g.AddComponent<BoxCollider>().SetSize({2, 1, 1});
                                },
                                {0.95f, 0, 0},
                                {0, 0.6f, 0}},
                      ShapeCase{"ScaledBox",
                                [](GameObject& g) {
                                    // Scale goes on before the collider: a later change would
                                    // reach the shape only at the next step, and this test takes
                                    // none. The unit box becomes 1.5 high either side of the
                                    // centre and stays 0.5 wide.
                                    g.GetTransform().SetLocalScale({1, 3, 1});
                                    g.AddComponent<BoxCollider>();
                                },
                                {0, 1.45f, 0},
                                {0.6f, 0, 0}},
                      ShapeCase{"TurnedBox",
                                [](GameObject& g) {
                                    // The quarter turn lays the 2-long side along z. A shape that
                                    // ignored it would cover the outside point at x = 0.95.
                                    g.GetTransform().SetEulerAngles({0, 90, 0});
                                    g.AddComponent<BoxCollider>().SetSize({2, 1, 1});
                                },
                                {0, 0, 0.95f},
                                {0.95f, 0, 0}},
                      ShapeCase{"OffsetSphere",
                                [](GameObject& g) {
                                    auto& s = g.AddComponent<SphereCollider>();
                                    s.SetRadius(0.5f);
                                    // The sphere now spans y from 1.5 to 2.5. The outside point is
                                    // the object's own position, which a sphere with its centre
                                    // ignored would cover.
                                    s.SetCenter({0, 2, 0});
                                },
                                {0, 2.45f, 0},
                                {0, 0, 0}},
                      ShapeCase{"CapsuleAlongX",
                                [](GameObject& g) {
                                    auto& c = g.AddComponent<CapsuleCollider>();
                                    c.radius = 0.25f;
                                    c.height = 2.0f;
                                    c.direction = CapsuleAxis::X;
                                    // The values above are plain fields, so one Refresh after the
                                    // last of them brings the shape up to date. The outside point
                                    // at y = 0.4 is beyond the radius of 0.25, but a capsule
                                    // standing upright would cover it.
                                    c.Refresh();
                                },
                                {0.95f, 0, 0},
                                {0, 0.4f, 0}},
                      ShapeCase{"MeshFromPrimitive",
                                [](GameObject& g) {
                                    g.GetTransform().SetLocalScale({2, 1, 1});
                                    auto& m = g.AddComponent<MeshCollider>();
                                    m.primitive =
                                        "Cylinder"; // radius 0.5, height 2: x reaches 1 after the scale
                                    m.Refresh();
                                },
                                {0.95f, 0, 0},
                                {0, 1.1f, 0}},
                      ShapeCase{"MeshFromTheRenderedMesh",
                                [](GameObject& g) {
                                    // The collider is given no primitive or points of its own, so
                                    // its shape has to come from this renderer, set up before the
                                    // Refresh. A unit cube would reach only y = 0.5 and miss the
                                    // inside point.
                                    g.AddComponent<MeshRenderer>().primitive = PrimitiveType::Cylinder;
                                    g.AddComponent<MeshCollider>().Refresh(); // height 2: y reaches 1
                                },
                                {0, 0.95f, 0},
                                {0, 1.1f, 0}},
                      ShapeCase{"MeshFromPoints",
                                [](GameObject& g) {
                                    auto& m = g.AddComponent<MeshCollider>();
                                    // These corners bound a tetrahedron where x + y + z is at most
                                    // 1. The inside point sums to 0.6 and the outside one to 1.8,
                                    // though both lie within the bounding box, so a box in place
                                    // of the hull would fail.
                                    m.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
                                    m.Refresh();
                                },
                                {0.2f, 0.2f, 0.2f},
                                {0.6f, 0.6f, 0.6f}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(Shapes, AnUnknownPrimitiveWarnsAndFallsBackToACube) {
    test::PhysicsFixture f;
    GameObject& go = f.Make("Odd", {0, 0, 0});
    auto& mesh = go.AddComponent<MeshCollider>();
    mesh.primitive = "Teapot";
    mesh.Refresh();
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "unknown primitive \"Teapot\""), 1);
    // The unit cube reaches x = 0.5, so a hit at 0.45 shows that a shape exists despite the bad
    // name.
    EXPECT_TRUE(Hits(f, {0.45f, 0, 0}));
}

TEST(Shapes, AScaleChangeReachesTheShapeAtTheNextStep) {
    test::PhysicsFixture f;
    GameObject& go = f.Make("Grows", {0, 0, 0});
    go.AddComponent<SphereCollider>().SetRadius(0.5f);
    go.GetTransform().SetLocalScale({2, 2, 2});
    // The scaled radius will be 1.0, but until a step runs the query still meets the old 0.5, so
    // 0.9 misses.
    EXPECT_FALSE(Hits(f, {0.9f, 0, 0}));
    f.Frames(1);
    EXPECT_TRUE(Hits(f, {0.9f, 0, 0}));
}
