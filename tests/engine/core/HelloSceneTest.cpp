// The shortest example of the runtime: two objects, one component that records its callbacks.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Recorder : Component {
    void Note(const char* what) { calls.push_back(GetGameObject().GetName() + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

} // namespace

TEST(HelloScene, TwoObjectsLiveAndDie) {
    test::TestWorld tw;
    calls.clear();
    GameObject& parent = tw.Create("Parent");
    GameObject& child = tw.Create("Child", &parent.GetTransform());
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();

    tw.Step();
    tw.GetWorld().Destroy(parent); // deferred: both still update in this frame
    tw.Step();

    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", // on AddComponent
                  "Parent.Start", "Child.Start", "Parent.Update", "Child.Update",     // frame 1
                  "Parent.Update", "Child.Update",                                    // frame 2
                  "Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"}));
    EXPECT_EQ(tw.GetScene().ObjectCount(), 0u);
}
