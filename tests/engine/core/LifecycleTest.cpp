// The lifecycle written down in engine/core/Component.h, one rule per test.
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace engine;
using test::Calls;

namespace {

using Probe = test::CallbackRecorder;

// Members are destroyed in reverse order, so the journal goes before the world and doesn't outlive
// the objects it listens to.
class Lifecycle : public ::testing::Test {
protected:
    // The journal since the last call.
    Calls Take() { return journal.Take(); }
    test::TestWorld tw;
    // LateUpdate and FixedUpdate are not asked for here, so the expected lists below leave them
    // out; a test that needs them opens its own journal.
    Probe::Journal journal{test::Noted::OneOffs | test::Noted::Update};
};

} // namespace

TEST_F(Lifecycle, AnInactiveObjectsComponentsWakeWhenItIsFirstActivated) {
    GameObject& go = tw.Create("A");
    go.SetActive(false);
    go.AddComponent<Probe>();
    // A whole frame passes while the object is off, so the empty list below covers Start and
    // Update as well as Awake.
    tw.Step();
    EXPECT_EQ(Take(), Calls{});

    go.SetActive(true);
    // Both calls come from inside SetActive, before another frame runs. Start waits for the next
    // step, where it comes just ahead of the first Update.
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update"}));
}

TEST_F(Lifecycle, AChildOfAnInactiveParentWakesWithTheParent) {
    GameObject& parent = tw.Create("P");
    parent.SetActive(false);
    GameObject& child = tw.Create("C", &parent.GetTransform());
    child.AddComponent<Probe>();
    // The child's own flag stays true while its parent holds it off. That is why switching on the
    // parent alone is enough to wake it.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(Take(), Calls{});

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"C.Awake", "C.OnEnable"}));
}

TEST_F(Lifecycle, AwakeRunsOnceAndOnEnableOnEveryActivation) {
    GameObject& go = tw.Create("A");
    go.AddComponent<Probe>();
    tw.Step();
    Take();
    // Two off/on rounds between frames give two OnDisable/OnEnable pairs, but no second Awake or
    // Start. The single Update comes from the one step after the loop.
    for (int i = 0; i < 2; ++i) {
        go.SetActive(false);
        go.SetActive(true);
    }
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Update"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject& root = tw.Create("R");
    GameObject& mid = tw.Create("M", &root.GetTransform());
    GameObject& leaf = tw.Create("L", &mid.GetTransform());
    GameObject& off = tw.Create("Off", &root.GetTransform());
    for (GameObject* g : {&root, &mid, &leaf, &off})
        g->AddComponent<Probe>();
    // Off is switched off by itself beforehand, and its OnDisable is dropped by the Take below. It
    // must then stay silent both when the root goes off and when it comes back.
    off.SetActive(false);
    tw.Step();
    Take();

    root.SetActive(false);
    // Callbacks run from the top down when switching off as well as on: R, then M, then L.
    EXPECT_EQ(Take(), (Calls{"R.OnDisable", "M.OnDisable", "L.OnDisable"}));
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    tw.Step();
    EXPECT_EQ(Take(), Calls{}) << "nothing in an inactive subtree updates";

    root.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"R.OnEnable", "M.OnEnable", "L.OnEnable"}))
        << "Off stays off: its own flag is false";
    EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(Lifecycle, ADisabledComponentAwakesButStartsOnlyOnceEnabled) {
    Probe& p = tw.Add<Probe>("A");
    // The object is active, so AddComponent has already run Awake and OnEnable, and disabling now
    // adds an OnDisable. A component disabled before it is attached gets neither of the two, as
    // the last test shows.
    p.SetEnabled(false);
    tw.Step(2);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(p.HasStarted());

    p.SetEnabled(true);
    tw.Step();
    // Start has run by now, so this off/on round yields OnDisable and OnEnable but no second Start
    // in the step that follows.
    p.SetEnabled(false);
    p.SetEnabled(true);
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnEnable", "A.Update"}));
}

namespace {

// Adds a Probe named after the place it was made in, from that place.
struct Spawner : Component {
    const char* in = "";
    void Spawn(const char* where) {
        // Compares the text, not the pointers. The name is cleared before the object is made, so a
        // Spawner makes one object even though its callbacks run again in later frames.
        if (std::string(in) != where) return;
        in = "";
        GetWorld().CreateObject(where).AddComponent<Probe>();
    }
    void Update() override { Spawn("Update"); }
    void LateUpdate() override { Spawn("LateUpdate"); }
    void FixedUpdate() override { Spawn("FixedUpdate"); }
};

} // namespace

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateForComponentsMadeDuringTheFrame) {
    // One row for each place an object can be made in. The place also names the object, so the row
    // "Update" must produce "Update.Awake", "Update.OnEnable", "Update.Start" and "Update.Update",
    // in that order.
    struct Case {
        const char* where;
        FramePhase hook; // used when where is a hook
        bool isHook;
    };
    const Case cases[] = {
        {"Update", FramePhase::Update, false},
        {"LateUpdate", FramePhase::Update, false},
        {"FixedUpdate", FramePhase::Update, false},
        {"InputHook", FramePhase::Input, true},
        {"UpdateHook", FramePhase::Update, true},
        {"LateUpdateHook", FramePhase::LateUpdate, true},
        {"EndOfFrameHook", FramePhase::EndOfFrame, true},
        {"AfterEndOfFrameHook", FramePhase::AfterEndOfFrame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each row runs in a world of its own, while the fixture's journal records the probes. The
        // Take below drops anything left by the row before.
        test::TestWorld world;
        Take();
        bool done = false;
        if (c.isHook) {
            world.GetWorld().AddFrameHook(c.hook, 0, [&, where = c.where] {
                // The hook is called in both frames; the flag lets it make its object in the first
                // one only.
                if (!std::exchange(done, true)) world.Create(where).AddComponent<Probe>();
            });
        } else {
            world.Add<Spawner>("Spawner").in = c.where;
        }
        // The second step is for objects made too late in the first frame to update in it, such as
        // those from AfterEndOfFrameHook.
        world.Step(2);
        const Calls calls = Take();
        // Stops here if the list is too short to index. More than four entries are fine: an object
        // made early enough can update in both frames, so just the first four are compared.
        ASSERT_GE(calls.size(), 4u);
        const std::string name = c.where;
        EXPECT_EQ(calls[0], name + ".Awake");
        EXPECT_EQ(calls[1], name + ".OnEnable");
        EXPECT_EQ(calls[2], name + ".Start");
        EXPECT_EQ(calls[3], name + ".Update");
    }
}

TEST_F(Lifecycle, AComponentMadeInUpdateStartsBeforeItsFirstLateUpdate) {
    struct MakesLate : Component {
        bool done = false;
        void Update() override {
            if (!std::exchange(done, true)) GetWorld().CreateObject("N").AddComponent<Probe>();
        }
    };
    tw.Add<MakesLate>("Maker");
    // A second journal, open beside the fixture's, that notes LateUpdate too. In frame 1 the
    // object is made during Update, so it gets Start and LateUpdate but no Update; frame 2 gives
    // it Update and then LateUpdate.
    Probe::Journal withLate(test::Noted::OneOffs | test::Noted::Update | test::Noted::LateUpdate);
    tw.Step(2);
    EXPECT_EQ(withLate.Take(),
              (Calls{"N.Awake", "N.OnEnable", "N.Start", "N.LateUpdate", "N.Update", "N.LateUpdate"}));
}

TEST_F(Lifecycle, OnDestroyRunsOnceAndOnlyIfAwoken) {
    GameObject& awake = tw.Create("Awake");
    awake.AddComponent<Probe>();
    GameObject& sleeping = tw.Create("Sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<Probe>();
    tw.Step();
    Take();

    tw.GetWorld().Destroy(awake);
    // Destroying twice before the frame ends must still give a single OnDestroy. The object also
    // updates once more, as its removal waits for the end of the step.
    tw.GetWorld().Destroy(awake);
    tw.GetWorld().Destroy(sleeping);
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"Awake.Update", "Awake.OnDisable", "Awake.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingAComponentDisablesItAtOnceAndRemovesItAtTheEndOfTheFrame) {
    GameObject& go = tw.Create("A");
    Probe& p = go.AddComponent<Probe>();
    Handle<Probe> handle(p);
    tw.Step();
    Take();

    // Unlike destroying a whole object, where OnDisable followed the frame's Update, destroying a
    // component calls OnDisable inside Destroy. The component itself lives on until the step ends,
    // so the handle stays valid until then.
    tw.GetWorld().Destroy(p);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable"}));
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr) << "a component being destroyed is no longer found";
    EXPECT_TRUE(handle);
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(go.ComponentCount(), 1u) << "only the transform is left";
}

TEST_F(Lifecycle, ComponentsMayBeMadeDisabledBeforeTheyAreAttached) {
    auto owned = std::make_unique<Probe>();
    // No object owns the component yet, so this just sets its flag. Once attached it wakes, but
    // there is no OnEnable, OnDisable or Start.
    owned->SetEnabled(false);
    GameObject& go = tw.Create("A");
    go.AddComponent(std::move(owned));
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.Awake"}));
}
