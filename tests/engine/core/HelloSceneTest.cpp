// The shortest example of the runtime: two objects, one component that records its callbacks.
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using test::CallbackRecorder;
using test::Calls;

TEST(HelloScene, TwoObjectsLiveAndDie) {
    test::TestWorld tw;
    CallbackRecorder::Journal journal(test::Noted::OneOffs | test::Noted::Update);
    GameObject& parent = tw.Create("Parent");
    GameObject& child = tw.Create("Child", &parent.GetTransform());
    parent.AddComponent<CallbackRecorder>();
    child.AddComponent<CallbackRecorder>();

    tw.Step();
    tw.GetWorld().Destroy(parent); // deferred: both still update in this frame
    tw.Step();

    EXPECT_EQ(journal.calls,
              (Calls{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", // on AddComponent
                     "Parent.Start", "Child.Start", "Parent.Update", "Child.Update",     // frame 1
                     "Parent.Update", "Child.Update",                                    // frame 2
                     "Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"}));
    EXPECT_EQ(tw.GetScene().ObjectCount(), 0u);
}
