// Pooled objects switch on and off all the time: their colliders wait in the broadphase while off,
// so a cycle makes no proxy and allocates nothing, yet behaves exactly as a fresh entry would.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// Counts the physics library's heap allocations from its making on.
struct BulletAllocations {
    uint64_t start = PhysicsHeapAllocations();
    [[nodiscard]] uint64_t Count() const { return PhysicsHeapAllocations() - start; }
};

struct PooledColliders : ::testing::Test, test::PhysicsFixture {
    GameObject* gate = nullptr;

    void SetUp() override {
        gate = &Make("Gate", {0, 0, 0});
        Shape<BoxCollider>(*gate, true);
        Log(*gate);
    }
    // A shot as the pools build it: the collider before the body, a model child under it.
    GameObject& Shot(const char* name, glm::vec3 at) {
        GameObject& shot = Make(name, at);
        Shape<SphereCollider>(shot, true).SetRadius(0.1f);
        Body(shot, true);
        Make("Model", at, &shot.GetTransform());
        Log(shot);
        return shot;
    }
};

} // namespace

TEST_F(PooledColliders, AShotCycledOnAndOffHitsWhereItIsEachTimeAndQueriesNeverSeeItOff) {
    GameObject& shot = Shot("Shot", {0, 0, -5});
    auto* collider = shot.GetComponent<SphereCollider>();
    auto* body = shot.GetComponent<Rigidbody>();
    Frames(1);
    ASSERT_EQ(collider->AttachedRigidbody(), body);
    std::array<Collider*, 4> found{};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        shot.SetActive(false);
        EXPECT_FALSE(collider->IsRegistered());
        Frames(1);
        // Off: nothing finds it where it was, not even a query right over it.
        EXPECT_EQ(Physics().OverlapSphereNonAlloc({0, 0, -5}, 0.5f, found), 0);
        RaycastHit hit;
        EXPECT_FALSE(Physics().Raycast({0, 5, -5}, {0, -1, 0}, hit, 10.0f));
        // Back on inside the gate (a move well within the old bounds' margin on the last round).
        shot.GetTransform().SetPosition(round == 2 ? glm::vec3(0, 0, 0.01f) : glm::vec3(0, 0, 0));
        shot.SetActive(true);
        EXPECT_EQ(collider->AttachedRigidbody(), body) << "the body's own shape at once";
        Frames(1);
        EXPECT_EQ(Count("Shot.TriggerEnter(Gate)"), round + 1);
        EXPECT_EQ(Physics().OverlapSphereNonAlloc({0, 0, 0}, 0.05f, found), 2);
        shot.SetActive(false);
        shot.GetTransform().SetPosition({0, 0, -5});
        shot.SetActive(true);
        Frames(1);
        shot.SetActive(false);
        shot.GetTransform().SetPosition({0, 0, -5});
    }
    EXPECT_EQ(Count("Exit"), 0) << "a pair that ends by switching off ends silently";
}

TEST_F(PooledColliders, CyclingPooledShotsAllocatesNothingOnceWarm) {
    std::array<GameObject*, 8> shots{};
    for (size_t i = 0; i < shots.size(); ++i)
        shots[i] = &Shot("Shot", {static_cast<float>(i), 0, -3});
    auto cycle = [&] {
        for (GameObject* s : shots) {
            s->SetActive(false);
            s->GetTransform().SetPosition({0, 0, -3});
            s->SetActive(true);
        }
        for (int k = 0; k < 6; ++k) {
            for (GameObject* s : shots)
                s->GetTransform().Translate({0, 0, 1.0f});
            Frames(1);
        }
    };
    for (int i = 0; i < 20; ++i)
        cycle();
    const BulletAllocations bullet;
    for (int i = 0; i < 50; ++i)
        cycle();
    EXPECT_EQ(bullet.Count(), 0u);
    EXPECT_GT(Count("Shot.TriggerEnter(Gate)"), 8 * 60);
}

TEST_F(PooledColliders, DestroyingAnObjectWhileItWaitsOffAndTheWorldGoingFirstAreBothSafe) {
    GameObject& shot = Shot("Shot", {0, 0, 0});
    Frames(1);
    shot.SetActive(false);
    Frames(1);
    tw.GetWorld().Destroy(shot);
    Frames(2);
    EXPECT_EQ(Physics().ColliderCount(), 1u);
    // A collider off in a world that goes before its object.
    GameObject& kept = Shot("Kept", {0, 0, 0});
    Frames(1);
    kept.SetActive(false);
}

TEST_F(PooledColliders, AColliderMovedUnderAPooledBodyWhileItWasOffBelongsToItWhenItComesBack) {
    GameObject& shot = Shot("Shot", {0, 0, -5});
    GameObject& loose = Make("Loose", {3, 0, 0});
    Shape<SphereCollider>(loose, true).SetRadius(0.1f);
    Frames(1);
    shot.SetActive(false);
    loose.GetTransform().SetParent(&shot.GetTransform(), false);
    EXPECT_EQ(loose.GetComponent<SphereCollider>()->AttachedRigidbody(), nullptr);
    shot.SetActive(true);
    EXPECT_EQ(loose.GetComponent<SphereCollider>()->AttachedRigidbody(), shot.GetComponent<Rigidbody>());
    // And one added to the subtree later joins too.
    shot.SetActive(false);
    Transform* model = shot.GetTransform().Find("Model");
    ASSERT_NE(model, nullptr);
    auto& late = Shape<BoxCollider>(model->GetGameObject(), true);
    shot.SetActive(true);
    EXPECT_EQ(late.AttachedRigidbody(), shot.GetComponent<Rigidbody>());
}

namespace {
// Switches its object's body off in its own OnEnable, before the body's OnEnable comes.
struct BodyBlocker : Component {
    void OnEnable() override { GetGameObject().GetComponent<Rigidbody>()->SetEnabled(false); }
};
} // namespace

TEST_F(PooledColliders, AColliderWhoseBodyIsSwitchedOffBeforeItComesInGoesInOnItsOwn) {
    GameObject& shot = Make("Shot", {0, 0, 0});
    shot.SetActive(false);
    Shape<SphereCollider>(shot, true).SetRadius(0.1f);
    shot.AddComponent<BodyBlocker>();
    Body(shot, true);
    Log(shot);
    shot.SetActive(true);
    Frames(1);
    auto* collider = shot.GetComponent<SphereCollider>();
    EXPECT_TRUE(collider->IsRegistered());
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    // Static against a static trigger: no pair reports, but queries find it.
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics().OverlapSphereNonAlloc({0, 0, 0}, 0.05f, found), 2);
}

TEST_F(PooledColliders, SwitchingABodyToKinematicAndBackKeepsItsContactGoing) {
    GameObject& floor = Make("Floor", {0, -0.5f, 3});
    Shape<BoxCollider>(floor, false).SetSize({10, 1, 10});
    GameObject& ball = Make("Ball", {0, 0.5f, 3});
    Body(ball, false);
    Shape<SphereCollider>(ball, false).SetRadius(0.5f);
    Log(ball);
    Frames(10);
    ASSERT_EQ(Count("Ball.CollisionEnter(Floor)"), 1);
    ball.GetComponent<Rigidbody>()->SetKinematic(true);
    Frames(3);
    ball.GetComponent<Rigidbody>()->SetKinematic(false);
    Frames(10);
    EXPECT_EQ(Count("Ball.CollisionEnter(Floor)"), 1);
    EXPECT_EQ(Count("Ball.CollisionExit(Floor)"), 0);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST(PhysicsMemory, BlocksGivenBackAreUsedAgainAndEveryAlignmentIsKept) {
    struct Ask {
        size_t size;
        int alignment;
    };
    const Ask asks[] = {{1, 16}, {16, 16}, {17, 16}, {48, 16}, {200, 16}, {256, 16}, {257, 16},
                        {3000, 16}, {4096, 16}, {5000, 16}, {100, 64}, {40, 4}};
    auto round = [&] {
        std::vector<void*> blocks;
        for (int k = 0; k < 50; ++k)
            for (const Ask& a : asks) {
                void* p = btAlignedAlloc(a.size, a.alignment);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % static_cast<uintptr_t>(std::max(a.alignment, 16)), 0u);
                std::memset(p, 0xAB, a.size); // the whole block is the caller's
                blocks.push_back(p);
            }
        for (void* p : blocks)
            btAlignedFree(p);
    };
    round();
    const BulletAllocations heap;
    round();
    // The pooled sizes come back from the lists; only the two large kinds reach the heap again.
    EXPECT_EQ(heap.Count(), 2u * 50u);
}
