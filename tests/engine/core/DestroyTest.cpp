// Deferred destruction and weak handles.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

using namespace engine;

namespace {

struct Counter : Component {
    int updates = 0;
    int destroyed = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

} // namespace

TEST(Destroy, TakesEffectAtTheEndOfTheFrameChildrenWithTheirParent) {
    test::TestWorld tw;
    GameObject& parent = tw.Create("Parent");
    GameObject& child = tw.Create("Child", &parent.GetTransform());
    Counter& childCounter = child.AddComponent<Counter>();
    Handle<GameObject> parentHandle(parent), childHandle(child);
    Handle<Counter> counterHandle(childCounter);

    struct DestroysInUpdate : Component {
        Handle<GameObject> target;
        void Update() override {
            // The handle is empty once the target has gone, so the check keeps a later frame from
            // destroying it again.
            if (GameObject* t = target.Get()) GetWorld().Destroy(*t);
        }
    };
    tw.Create("Killer").AddComponent<DestroysInUpdate>().target = parentHandle;
    tw.Step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(counterHandle);
    // Parent and Child are both gone, and only Killer is left.
    EXPECT_EQ(tw.GetScene().ObjectCount(), 1u);
    EXPECT_EQ(tw.GetScene().RootObjects().size(), 1u);
}

TEST(Destroy, TheDoomedObjectStillUpdatesInItsLastFrameAndReadsAsDestroying) {
    test::TestWorld tw;
    GameObject& go = tw.Create("A");
    GameObject& child = tw.Create("Child", &go.GetTransform());
    Counter& c = go.AddComponent<Counter>();
    tw.Step();
    tw.GetWorld().Destroy(go);
    // The mark is set at once on the object and everything below it, although the objects live
    // until the frame ends.
    EXPECT_TRUE(go.IsDestroying());
    EXPECT_TRUE(child.IsDestroying());
    // Searches already pass over doomed objects, while references held from before still work.
    EXPECT_EQ(tw.GetWorld().FindFirstObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(tw.GetScene().FindRoot("A"), nullptr);

    Handle<Counter> h(c);
    // Taken after Destroy, so one more than this proves that Update ran in the doomed frame.
    int updatesBefore = c.updates;
    struct Reader : Component {
        Handle<Counter> h;
        int seen = 0;
        // LateUpdate follows every Update of the frame and comes before the removal, so it is the
        // last place to read the final count through the handle.
        void LateUpdate() override {
            if (Counter* c = h.Get()) seen = c->updates;
        }
    };
    Reader& r = tw.Add<Reader>("Reader");
    r.h = h;
    tw.Step();
    EXPECT_EQ(r.seen, updatesBefore + 1);
    EXPECT_FALSE(h);
}

TEST(Destroy, FromInsideCallbacksIsSafe) {
    // Every callback destroys or deactivates its own object, or its neighbour's, mid-walk.
    struct Chaos : Component {
        Handle<GameObject> other;
        int mode = 0;
        void Update() override {
            switch (mode) {
            case 0:
                GetWorld().Destroy(GetGameObject());
                break;
            case 1:
                GetGameObject().SetActive(false);
                break;
            case 2:
                if (GameObject* o = other.Get()) o->SetActive(false);
                break;
            case 3:
                if (GameObject* o = other.Get()) GetWorld().Destroy(*o);
                break;
            case 4:
                GetWorld().Destroy(*this);
                break;
            }
        }
        void OnDisable() override {
            // SetActive(false) in Update leads here, so in mode 1 the object is destroyed from
            // within its own deactivation.
            if (mode == 1) GetWorld().Destroy(GetGameObject());
        }
        void OnDestroy() override {
            // Destroys another object while a removal is already under way. Since other points at
            // the object made before, one destruction can set off a chain of them.
            if (GameObject* o = other.Get()) GetWorld().Destroy(*o);
        }
    };
    test::TestWorld tw;
    std::vector<Handle<GameObject>> made;
    for (int mode = 0; mode < 5; ++mode)
        for (int i = 0; i < 3; ++i) {
            GameObject& go = tw.Create("C");
            tw.Create("Child", &go.GetTransform()).AddComponent<Counter>();
            Chaos& c = go.AddComponent<Chaos>();
            c.mode = mode;
            // Links run across modes: the first object of mode 1 points at the last of mode 0. The
            // very first object has nothing to point at.
            if (!made.empty()) c.other = made.back();
            made.emplace_back(go);
        }
    tw.Step(3);
    SUCCEED() << "no crash, no sanitizer report";
    // 5 modes times 3 objects, each with a child, makes 30. How many survive depends on the
    // chains, so the test only asks that some are gone.
    EXPECT_LT(tw.GetScene().ObjectCount(), 30u);
}

TEST(Destroy, ChildrenDestroyedWithTheParentGetOnDestroyOnce) {
    test::TestWorld tw;
    GameObject& parent = tw.Create("P");
    Counter& a = tw.Create("A", &parent.GetTransform()).AddComponent<Counter>();
    Counter& b = parent.AddComponent<Counter>();
    struct Witness : Component {
        // Points at a local of the test, because the component no longer exists when the count is
        // read.
        int* out;
        void OnDestroy() override { ++*out; }
    };
    int count = 0;
    // W hangs below A, which hangs below P, so the two Destroy calls that follow both reach it in
    // the same frame.
    tw.Create("W", &a.GetTransform()).AddComponent<Witness>().out = &count;
    b.GetWorld().Destroy(a.GetGameObject());
    // b belongs to the parent and is still usable here, because nothing is removed until the step.
    b.GetWorld().Destroy(parent);
    tw.Step();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(tw.GetScene().ObjectCount(), 0u);
}

TEST(Destroy, DestroyImmediateRemovesAtOnce) {
    test::TestWorld tw;
    GameObject& go = tw.Create("A");
    tw.Create("Child", &go.GetTransform());
    Handle<GameObject> h(go);
    tw.GetWorld().DestroyImmediate(go);
    // No frame is stepped: the handle is empty as soon as the call returns, and the child has gone
    // too.
    EXPECT_FALSE(h);
    EXPECT_EQ(tw.GetScene().ObjectCount(), 0u);
}

TEST(Handle, IsSmallComparableAndNullAfterItsTargetGoes) {
    static_assert(sizeof(Handle<GameObject>) == 8);
    static_assert(std::is_trivially_copyable_v<Handle<Counter>>);

    test::TestWorld tw;
    GameObject& go = tw.Create("A");
    Counter& c = go.AddComponent<Counter>();
    Handle<GameObject> a(go), b(&go), none;
    // A handle to a derived component converts to a handle to its base and still leads to the same
    // object.
    Handle<Component> asBase = Handle<Counter>(c);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_EQ(asBase.Get(), &c);
    // Equal handles must hash alike, or the set would keep two entries.
    EXPECT_EQ(std::unordered_set<Handle<GameObject>>({a, b}).size(), 1u);

    tw.GetWorld().DestroyImmediate(go);
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(asBase.IsNull());
    // The freed slot is reused; the old handle must not see the newcomer.
    GameObject& next = tw.Create("B");
    Handle<GameObject> fresh(next);
    EXPECT_EQ(a.Get(), nullptr);
    // Both handles refer to the same slot, so equality has to take in more than the slot.
    EXPECT_FALSE(a == fresh);
    EXPECT_EQ(fresh.Get(), &next);
}
