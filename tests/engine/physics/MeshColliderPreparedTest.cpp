// A mesh collider builds its hull when it wakes, so that switching it on in play (a brick's first
// break) builds nothing; fields changed before that first switch-on still shape the hull.
#include "engine/render/Render.h"
#include "tests/engine/HeapAllocations.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace engine;

namespace {

std::atomic<uint64_t> bulletBlocks{0};
void* CountedAlloc(size_t size) {
    bulletBlocks.fetch_add(1, std::memory_order_relaxed);
    return std::calloc(1, size);
}
void Free(void* block) {
    std::free(block);
}

// Blocks Bullet allocates while `fn` runs.
uint64_t BulletBlocksIn(const std::function<void()>& fn) {
    btAlignedAllocSetCustom(CountedAlloc, Free);
    const uint64_t start = bulletBlocks.load();
    fn();
    const uint64_t made = bulletBlocks.load() - start;
    btAlignedAllocSetCustom(nullptr, nullptr);
    return made;
}

// Added switched off: it wakes (its object is active) but is not in the world yet.
MeshCollider& AddOff(GameObject& go) {
    auto owned = std::make_unique<MeshCollider>();
    owned->SetEnabled(false);
    return static_cast<MeshCollider&>(go.AddComponent(std::move(owned)));
}

bool Hits(test::PhysicsFixture& f, glm::vec3 p) {
    return !f.Physics().OverlapSphere(p, 0.01f).empty();
}

struct LateFieldCase {
    const char* name;
    std::function<void(GameObject&, MeshCollider&)> change; // after Awake, before the first enable
    glm::vec3 inside;
    glm::vec3 outside; // inside the unit cube the collider woke with
};

struct LateFields : ::testing::TestWithParam<LateFieldCase> {};

} // namespace

TEST_P(LateFields, TheHullTakesFieldsSetBeforeTheFirstEnable) {
    test::PhysicsFixture f;
    GameObject& go = f.Make("Late", {0, 0, 0});
    MeshCollider& mesh = AddOff(go);
    GetParam().change(go, mesh);
    mesh.SetEnabled(true);
    EXPECT_TRUE(Hits(f, GetParam().inside));
    EXPECT_FALSE(Hits(f, GetParam().outside));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LateFields,
    ::testing::Values(LateFieldCase{"Points",
                                    [](GameObject&, MeshCollider& m) {
                                        m.points = {{2, 0, 0}, {4, 0, 0}, {2, 2, 0}, {2, 0, 2}};
                                    },
                                    {2.2f, 0.2f, 0.2f},
                                    {0.4f, 0.4f, 0.4f}},
                      LateFieldCase{"Primitive",
                                    [](GameObject&, MeshCollider& m) { m.primitive = "Cylinder"; },
                                    {0, 0.95f, 0}, // height 2
                                    {0.45f, 0, 0.45f}},
                      LateFieldCase{"RenderedMesh",
                                    [](GameObject& g, MeshCollider&) {
                                        g.AddComponent<MeshRenderer>().primitive = PrimitiveType::Cylinder;
                                    },
                                    {0, 0.95f, 0},
                                    {0.45f, 0, 0.45f}}),
    [](const ::testing::TestParamInfo<LateFieldCase>& info) { return std::string(info.param.name); });

TEST(MeshColliderPrepared, TheFirstEnableBuildsNoHull) {
    test::PhysicsFixture f;
    // What the world makes for its first collider ever is not what is measured.
    f.Make("Warm", {-10, 0, 0}).AddComponent<BoxCollider>().SetEnabled(false);
    GameObject& a = f.Make("A", {0, 0, 0});
    GameObject& b = f.Make("B", {10, 0, 0});
    a.AddComponent<MeshRenderer>().primitive = PrimitiveType::Cube;
    b.AddComponent<MeshRenderer>().primitive = PrimitiveType::Sphere; // many more points
    MeshCollider& cube = AddOff(a);
    MeshCollider& sphere = AddOff(b);

    // Each measured from the same broadphase: one in, then out again.
    uint64_t heap = 0;
    auto firstEnable = [&](MeshCollider& c) {
        const uint64_t blocks =
            BulletBlocksIn([&] { heap += test::AllocationsIn([&] { c.SetEnabled(true); }); });
        c.SetEnabled(false);
        return blocks;
    };
    const uint64_t cubeBlocks = firstEnable(cube);
    const uint64_t sphereBlocks = firstEnable(sphere);
    EXPECT_EQ(cubeBlocks, sphereBlocks) << "registering should be all an enable costs";
    EXPECT_EQ(heap, 0u);

    cube.SetEnabled(true);
    sphere.SetEnabled(true);
    EXPECT_TRUE(Hits(f, {0.45f, 0, 0}));
    EXPECT_FALSE(Hits(f, {0.55f, 0, 0}));
    EXPECT_TRUE(Hits(f, {10.45f, 0, 0}));
    EXPECT_FALSE(Hits(f, {10.4f, 0.4f, 0})); // a cube would hold it
    for (const LogLine& line : f.tw.Logs().Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}
