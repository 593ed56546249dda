// Overlap and ray queries: what overlaps is found once, masks and the trigger option are respected.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// Checks sphere, box and ray queries against a row of three colliders along x. SetUp builds the
// row before each test: A is a static box, B a trigger box on layer 8, C a sphere on a kinematic
// body. The overlap tests mostly turn their hits into names through NamesOf and compare whole
// lists, so a missing or extra collider shows up by name. Distances in the tests follow from the
// row: A's faces lie at x = -0.5 and 0.5, B's at 2.5 and 3.5.
struct Queries : ::testing::Test, test::PhysicsFixture {
    // Three unit boxes along x at 0, 3 and 6; the middle one a trigger on layer 8, the last a body.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    void SetUp() override {
        a = &Make("A", {0, 0, 0});
        Shape<BoxCollider>(*a, false);
        b = &Make("B", {3, 0, 0});
        b->SetLayer(8);
        Shape<BoxCollider>(*b, true);
        c = &Make("C", {6, 0, 0});
        Body(*c, true);
        Shape<SphereCollider>(*c, false);
    }
    // Sorting makes the comparison independent of the order a query returns. Duplicates are kept
    // on purpose: a collider found twice gives a longer list and fails.
    static std::vector<std::string> NamesOf(std::span<Collider* const> hits) {
        std::vector<std::string> out;
        for (Collider* h : hits)
            out.push_back(h->GetGameObject().GetName());
        std::sort(out.begin(), out.end());
        return out;
    }
};

using List = std::vector<std::string>;

} // namespace

TEST_F(Queries, OverlapSphereFindsWhatTouchesItRespectingMaskAndTriggers) {
    PhysicsWorld& p = Physics();
    // The sphere spans x from 0.4 to 2.6, just past A's face at 0.5 and B's at 2.5. With radius
    // 0.9 it spans 0.6 to 2.4 and stops 0.1 short of both.
    EXPECT_EQ(NamesOf(p.OverlapSphere({1.5f, 0, 0}, 1.1f)), (List{"A", "B"}));
    EXPECT_EQ(NamesOf(p.OverlapSphere({1.5f, 0, 0}, 0.9f)), List{});
    EXPECT_EQ(NamesOf(p.OverlapSphere({3, 0, 0}, 10.0f)), (List{"A", "B", "C"}));
    EXPECT_EQ(NamesOf(p.OverlapSphere({3, 0, 0}, 10.0f, 1u << 8)), List{"B"});
    EXPECT_EQ(NamesOf(p.OverlapSphere({3, 0, 0}, 10.0f, AllLayers, QueryTriggers::Ignore)), (List{"A", "C"}));
}

TEST_F(Queries, NonAllocFormsFillOnlyTheCallersBuffer) {
    std::array<Collider*, 2> buffer{};
    // Three colliders lie within reach but the buffer has two slots, so the count returned is what
    // was written, not what was there.
    EXPECT_EQ(Physics().OverlapSphereNonAlloc({3, 0, 0}, 10.0f, buffer), 2);
    EXPECT_NE(buffer[0], buffer[1]);
    // Before `::` the name lookup ignores functions, so this reaches the engine's Physics type and
    // not the fixture's Physics() accessor.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({3, 0, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), buffer), 1);
    EXPECT_EQ(buffer[0]->GetGameObject().GetName(), "B");
}

TEST_F(Queries, OverlapBoxHonoursItsRotation) {
    // A thin slab 4 long along x misses A's corner region when turned 90 degrees about y.
    const glm::vec3 half{2.0f, 0.1f, 0.1f};
    // Unturned, the slab spans x from -3.9 to 0.1 and enters A. Turned, its long side runs along z
    // and x spans only -2.0 to -1.8, well clear of A's face at -0.5.
    EXPECT_EQ(NamesOf(Physics().OverlapBox({-1.9f, 0, 0}, half)), List{"A"});
    EXPECT_EQ(NamesOf(Physics().OverlapBox({-1.9f, 0, 0}, half, EulerToQuat({0, 90, 0}))), List{});
}

TEST_F(Queries, QueriesSeeMovesAfterTheNextStepOrAnExplicitSync) {
    a->GetTransform().SetPosition({0, 10, 0});
    c->GetTransform().SetPosition({0, 10, 5}); // a body: Bullet keeps its bounds only while stepping
    // No frame has run since the moves, so the query still works from the old places.
    EXPECT_EQ(NamesOf(Physics().OverlapSphere({0, 10, 0}, 0.2f)), List{});
    Physics().SyncTransforms();
    EXPECT_EQ(NamesOf(Physics().OverlapSphere({0, 10, 0}, 0.2f)), List{"A"});
    EXPECT_EQ(NamesOf(Physics().OverlapSphere({0, 10, 5}, 0.2f)), List{"C"});
    a->SetActive(false);
    EXPECT_EQ(NamesOf(Physics().OverlapSphere({0, 10, 0}, 0.2f)), List{}); // disabled: gone at once
}

TEST_F(Queries, RaycastReportsTheNearestHitWithPointNormalAndDistance) {
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still come back in world units, 4.5
    // from x = -5 to A's face at -0.5, not 2.25 lengths of the direction.
    ASSERT_TRUE(Physics().Raycast({-5, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "A");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    EXPECT_FALSE(Physics().Raycast({-5, 0, 0}, {1, 0, 0}, hit, 4.0f));       // too short
    ASSERT_TRUE(Physics().Raycast({-5, 0, 0}, {1, 0, 0}, hit, 100.0f, ~1u)); // A's layer masked out
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "B");
    // Starts beyond A, so with triggers ignored the ray passes through B and C is the first thing
    // left to hit.
    ASSERT_TRUE(Physics().Raycast({1, 0, 0}, {1, 0, 0}, hit, 100.0f, AllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "C");
    // A zero direction gives no ray to follow and must report a miss.
    EXPECT_FALSE(Physics().Raycast({-5, 0, 0}, {0, 0, 0}, hit));

    std::array<RaycastHit, 2> hits{};
    // The ray's line runs through all three colliders; with two slots, the nearest two are
    // expected, in order.
    ASSERT_EQ(Physics().RaycastNonAlloc({-5, 0, 0}, {1, 0, 0}, hits), 2);
    EXPECT_EQ(hits[0].collider->GetGameObject().GetName(), "A"); // nearest first
    EXPECT_EQ(hits[1].collider->GetGameObject().GetName(), "B");
}
