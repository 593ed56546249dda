// The object pool: growth, reuse, variants, give-back (also through a parent) and its messages.
#include "engine/content/ContentLibrary.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using game::PoolManager;
using game::PoolName;
using game::PoolObject;

namespace {

// Builds a PoolManager from a JSON table in a test world, takes instances out with GetFromPool and
// gives them back by deactivating them. The fixture registers templates A, B and C, whose objects
// carry the template's letter as their name, so a test can tell which one an instance was made
// from. Tests then read the queue and out counts, the PoolObject on each instance and the captured
// log. Where something is destroyed, a frame is stepped before the result is checked.
struct PoolFixture {
    test::TestWorld tw;
    PoolManager* pools = nullptr;

    explicit PoolFixture(const std::string& table) {
        for (const char* n : {"A", "B", "C"})
            tw.AddContentFile(std::string("templates/pooltest/") + n + ".json",
                              std::string(R"({"name": ")") + n + "\"}");
        // The table is pasted in as it stands, so it must be a complete JSON array, brackets
        // included.
        GameObject* root = tw.Instantiate(
            R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": )" + table + "}]}");
        // A failed instantiation leaves pools null instead of crashing here, so a test can assert
        // on it.
        pools = root ? root->GetComponent<PoolManager>() : nullptr;
    }
};

// One instance made up front: a second request without a give-back in between has to grow the
// pool.
const std::string OneHitFx = R"([{"poolName": "HitFX", "Size": 1, "Prefab": ["templates/pooltest/A"]}])";

} // namespace

TEST(PoolManager, FillsAtStartAndGrowsWhenEmpty) {
    PoolFixture f(OneHitFx);
    ASSERT_NE(f.pools, nullptr);
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 1u);

    GameObject* first = f.pools->GetFromPool(PoolName::HitFX, {1, 2, 3}, 0);
    // The single queued instance is already out, so this one has to be made on the spot.
    GameObject* second = f.pools->GetFromPool(PoolName::HitFX, {4, 5, 6}, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 0u);
    // An instance made by growth counts as out just like one from the queue: 1 + 1 = 2.
    EXPECT_EQ(f.pools->OutCount(PoolName::HitFX), 2u);
    // With no parent given, an instance hangs under the manager's own object.
    EXPECT_EQ(first->GetTransform().Parent(), &f.pools->GetTransform());
}

TEST(PoolManager, DeactivatedInstanceIsHandedOutAgainAtTheNewPlace) {
    PoolFixture f(OneHitFx);
    GameObject* first = f.pools->GetFromPool(PoolName::HitFX, {1, 2, 3}, 0);
    // Deactivating is the whole give-back; no return call is made. The instance is marked pooled
    // and the queue goes from 0 to 1.
    first->SetActive(false);
    EXPECT_TRUE(first->GetComponent<PoolObject>()->isPooled);
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 1u);

    // The queue is used before the pool grows, so the same object returns, moved, switched on and
    // no longer marked pooled. The quaternion is written w first, so this is no rotation.
    GameObject* again = f.pools->GetFromPool(PoolName::HitFX, {7, 8, 9}, glm::quat(1, 0, 0, 0), 0);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_FALSE(again->GetComponent<PoolObject>()->isPooled);
    EXPECT_EQ(again->GetTransform().Position(), glm::vec3(7, 8, 9));
}

TEST(PoolManager, VariantIndexIsClampedToTheTemplates) {
    // Size 0 queues nothing, and no case gives its item back, so each request below makes a fresh
    // instance.
    PoolFixture f(R"([{"poolName": "Bullet", "Size": 0,
                       "Prefab": ["templates/pooltest/A", "templates/pooltest/B", "templates/pooltest/C"]}])");
    // With three templates the index is held to 0..2: -1 becomes 0 and 7 becomes 2.
    const struct {
        int asked;
        const char* made;
        int variant;
    } cases[] = {{-1, "A", 0}, {0, "A", 0}, {1, "B", 1}, {2, "C", 2}, {7, "C", 2}};
    for (const auto& c : cases) {
        GameObject* item = f.pools->GetFromPool(PoolName::Bullet, {0, 0, 0}, c.asked);
        ASSERT_NE(item, nullptr) << c.asked;
        EXPECT_EQ(item->GetName(), c.made) << c.asked;
        // The instance keeps the clamped index, not the one asked for: 2 for a request of 7.
        EXPECT_EQ(item->GetComponent<PoolObject>()->prefabIndex, c.variant) << c.asked;
    }
}

TEST(PoolManager, ReportsBadTablesAndRequests) {
    // Only the first row is usable. The others repeat a name, hold an empty template path and have
    // no templates at all.
    PoolFixture f(R"([{"poolName": "HitFX", "Size": 1, "Prefab": ["templates/pooltest/A"]},
                      {"poolName": "HitFX", "Size": 4, "Prefab": ["templates/pooltest/B"]},
                      {"poolName": "MoneyFX", "Size": 3, "Prefab": [""]},
                      {"poolName": "TrapFX", "Size": 1, "Prefab": []}])");
    LogCapture& logs = f.tw.Logs();
    EXPECT_EQ(logs.Count(LogLevel::Warning, "Multiple pools with the same name: HitFX"), 1);
    // One error for each instance the row should have made: Size 3 gives three.
    EXPECT_EQ(logs.Count(LogLevel::Error, "Prefab is null for pool: MoneyFX at index 0"), 3);
    // The first row wins.
    EXPECT_EQ(f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0)->GetName(), "A");

    EXPECT_EQ(f.pools->GetFromPool(PoolName::MoneyFX, {0, 0, 0}, 0), nullptr);
    // The request tries to make an instance once more, so the count goes from 3 to 4.
    EXPECT_EQ(logs.Count(LogLevel::Error, "Prefab is null for pool: MoneyFX at index 0"), 4);

    // Money has no row at all, unlike MoneyFX, whose row exists but cannot make anything.
    EXPECT_EQ(f.pools->GetFromPool(PoolName::Money, {0, 0, 0}, 0), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "No pool found for: Money"), 1);

    EXPECT_EQ(f.pools->GetPooledItem(PoolName::TrapFX, 0), nullptr);
    // TrapFX has a row with an empty list. The message carries -1, the last index of an empty
    // list, not the 0 that was asked for.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "No pool found for: TrapFX with prefabIndex -1"), 1);
}

TEST(PoolManager, InstanceGivenBackToAVariantWithoutQueueIsDestroyed) {
    PoolFixture f(OneHitFx);
    GameObject& stray = f.tw.Create("Stray");
    // This object never came from the pool. Name and owner are set by hand so that its
    // deactivation reaches a manager that only has a HitFX queue.
    PoolObject& po = stray.AddComponent<PoolObject>();
    po.poolName = PoolName::EnemyDieFX;
    po.owner = *f.pools;
    // The handle can be asked whether the object still exists; the plain reference must not be
    // used once it is destroyed.
    Handle<GameObject> handle(stray);

    stray.SetActive(false);
    f.tw.Step();
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "No pool found for: EnemyDieFX with prefabIndex 0"), 1);
    EXPECT_TRUE(handle.IsNull());
}

TEST(PoolManager, InstanceDestroyedWithItsParentIsReplaced) {
    PoolFixture f(OneHitFx);
    GameObject& holder = f.tw.Create("Holder");
    // Parented outside the manager, so destroying the holder takes the instance along without a
    // give-back.
    GameObject* item = f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, glm::quat(1, 0, 0, 0), &holder, 0);
    ASSERT_EQ(item->GetTransform().Parent(), &holder.GetTransform());
    Handle<GameObject> old(item);

    f.tw.GetWorld().Destroy(holder);
    f.tw.Step();
    ASSERT_TRUE(old.IsNull());

    GameObject* replacement = f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0);
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->ActiveInHierarchy());
    // The destroyed instance no longer counts as out; otherwise this would be 2.
    EXPECT_EQ(f.pools->OutCount(PoolName::HitFX), 1u);
}

TEST(PoolManager, ItemTakenWithoutGetFromPoolStaysMarkedPooled) {
    PoolFixture f(OneHitFx);
    GameObject* item = f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0);
    item->SetActive(false);

    // GetPooledItem takes the item off the queue but leaves isPooled set; GetFromPool is the call
    // that clears it.
    GameObject* raw = f.pools->GetPooledItem(PoolName::HitFX, 0);
    ASSERT_EQ(raw, item);
    raw->SetActive(true);
    // Deactivating an item still marked pooled does not queue it, so the count below stays 0.
    raw->SetActive(false);
    EXPECT_TRUE(raw->GetComponent<PoolObject>()->isPooled);
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 0u); // not taken back
}

TEST(PoolManager, DeactivatingTheParentGivesTheInstanceBackForGood) {
    PoolFixture f(OneHitFx);
    GameObject& squad = f.tw.Create("Squad");
    GameObject* soldier = f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, glm::quat(1, 0, 0, 0), &squad, 0);

    // The soldier itself is never deactivated here: becoming inactive through its parent is enough
    // to give it back.
    squad.SetActive(false);
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 1u);
    // Reactivating the old parent must not revive an instance that waits in its queue.
    squad.SetActive(true);
    EXPECT_FALSE(soldier->ActiveInHierarchy());

    squad.SetActive(false);
    GameObject* again = f.pools->GetFromPool(PoolName::HitFX, {3, 0, 0}, 0);
    ASSERT_EQ(again, soldier);
    // Handed out while its old parent is inactive: it comes home, so it shows.
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().Parent(), &f.pools->GetTransform());
}

TEST(PoolManager, InstancesWakeOnlyWhenFirstHandedOut) {
    test::TestWorld tw;
    tw.AddContentFile("templates/pooltest/Burst.json",
                      R"({"name": "Burst", "components": [{"type": "ParticleEmitter", "burstCount": 5}]})");
    GameObject* root = tw.Instantiate(R"({"name": "Pools", "components": [{"type": "PoolManager", "pools":
        [{"poolName": "HitFX", "Size": 2, "Prefab": ["templates/pooltest/Burst"]}]}]})");
    PoolManager* pools = root->GetComponent<PoolManager>();
    std::vector<PoolObject*> made;
    // The second argument includes inactive objects. The waiting instances are inactive, so they
    // would be missed without it.
    root->GetComponentsInChildren(made, true);
    ASSERT_EQ(made.size(), 2u);
    for (PoolObject* po : made)
        EXPECT_FALSE(po->GetGameObject().ActiveSelf());

    GameObject* fx = pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->ActiveInHierarchy());
}

TEST(PoolManager, SyncRebuildsTheTableInEnumerationOrder) {
    std::vector<game::Pool> table(2);
    table[0].poolName = PoolName::HitFX;
    table[0].Size = 7;
    table[1].poolName = PoolName::HitFX; // a later duplicate is dropped
    table[1].Size = 9;

    // The result has one row per pool name, placed at the index equal to its enumeration value, so
    // a row can be reached by casting the name.
    PoolManager::SyncWithPoolNames(table);
    ASSERT_EQ(table.size(), static_cast<size_t>(game::PoolNameCount));
    for (int i = 0; i < game::PoolNameCount; ++i) {
        EXPECT_EQ(table[i].poolName, static_cast<PoolName>(i));
        EXPECT_EQ(table[i].name, game::PoolNameText(static_cast<PoolName>(i)));
    }
    // Taken from the first HitFX row; the 9 of the duplicate is gone.
    EXPECT_EQ(table[static_cast<int>(PoolName::HitFX)].Size, 7);
    // This name had no row before, so it got a new one with the default Size of 1.
    EXPECT_EQ(table[static_cast<int>(PoolName::NewSoldierFX)].Size, 1);
}

TEST(PoolManager, ASizeBeyondTheLimitIsReportedAndKeepsTheDefault) {
    PoolFixture f(R"([{"poolName": "HitFX", "Size": 5000, "Prefab": ["templates/pooltest/A"]}])");
    ASSERT_NE(f.pools, nullptr);
    bool reported = false;
    // Any one matching problem is enough, so unrelated ones do not matter. The text searched for
    // includes the path to the offending field.
    for (const auto& p : f.tw.Content().Problems())
        reported =
            reported || p.ToString().find("/components/0/pools/0/Size: number 5000 out of range 0..1000") !=
                            std::string::npos;
    EXPECT_TRUE(reported);
    // Only the bad number is refused. The row still works with the default Size, so one instance
    // is queued.
    EXPECT_EQ(f.pools->QueuedCount(PoolName::HitFX), 1u);
}

TEST(PoolManager, StopsGrowingAtTheLimitWithOneError) {
    // Starting from Size 0, all the instances counted below come from growth.
    PoolFixture f(R"([{"poolName": "HitFX", "Size": 0, "Prefab": ["templates/pooltest/A"]}])");
    int handedOut = 0;
    // Five requests more than the limit: these return null, and together they log a single error.
    for (int i = 0; i < game::Pool::MaxSize + 5; ++i)
        if (f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0)) ++handedOut;
    EXPECT_EQ(handedOut, game::Pool::MaxSize);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "Pool HitFX (template 0) reached 1000 instances"), 1);

    // Giving one back makes room again; a destroyed one frees its place.
    std::vector<PoolObject*> out;
    f.pools->GetGameObject().GetComponentsInChildren(out, true);
    ASSERT_EQ(out.size(), static_cast<size_t>(game::Pool::MaxSize));
    // Two places become free in two ways: one instance goes back to the queue, the other is
    // destroyed.
    out[0]->GetGameObject().SetActive(false);
    f.tw.GetWorld().Destroy(out[1]->GetGameObject());
    f.tw.Step();
    EXPECT_NE(f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0), nullptr);
    EXPECT_NE(f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0), nullptr);
    // Both places are used up by the two requests above, so the pool is at its limit again.
    EXPECT_EQ(f.pools->GetFromPool(PoolName::HitFX, {0, 0, 0}, 0), nullptr);
}
