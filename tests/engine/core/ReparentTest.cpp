// Objects that change parent while their old or new parent is switching on or off, or is going.
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Probe = test::CallbackRecorder;
using test::Calls;
namespace Noted = test::Noted;

// Moves its object to the scene root from the callback it is armed for, as a pooled effect that
// detaches itself when its holder is switched on or off.
struct Leaves : Component {
    // Both flags start false, so the callbacks that run during setup move nothing. The test arms
    // one of them just before the switch it wants to disturb.
    bool onEnable = false;
    bool onDisable = false;
    void OnEnable() override {
        // The flag is cleared before the move, so a callback raised by SetParent itself cannot
        // move the object a second time.
        if (std::exchange(onEnable, false)) GetTransform().SetParent(nullptr);
    }
    void OnDisable() override {
        if (std::exchange(onDisable, false)) GetTransform().SetParent(nullptr);
    }
};

struct SwitchCase {
    const char* name;
    bool activate; // false: the parent starts active and is switched off
    Calls expected;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

// The journal leaves out Start and Update, so stepping the world adds nothing to the lists unless
// an object is switched or destroyed.
class SwitchWhileAChildLeaves : public ::testing::TestWithParam<SwitchCase> {
protected:
    test::TestWorld tw;
    Probe::Journal journal{Noted::Awake | Noted::OnEnable | Noted::OnDisable | Noted::OnDestroy};
};

} // namespace

TEST_P(SwitchWhileAChildLeaves, EveryOtherChildStillGetsItsCallback) {
    const SwitchCase& c = GetParam();
    GameObject& parent = tw.Create("P");
    parent.SetActive(!c.activate);
    // The leaver is the first child, so it drops out of the parent's children while B and C are
    // still waiting for their callbacks. A walk by plain index would then step over B.
    GameObject& leaver = tw.Create("A", &parent.GetTransform());
    GameObject& b = tw.Create("B", &parent.GetTransform());
    GameObject& d = tw.Create("C", &parent.GetTransform());
    Leaves& leaves = leaver.AddComponent<Leaves>();
    b.AddComponent<Probe>();
    d.AddComponent<Probe>();
    tw.Step();
    // Drops what setup recorded. In the Deactivate case B and C have already had Awake and
    // OnEnable here; in the Activate case they have had nothing.
    journal.calls.clear();
    (c.activate ? leaves.onEnable : leaves.onDisable) = true;

    parent.SetActive(c.activate);
    EXPECT_EQ(journal.calls, c.expected);
    EXPECT_EQ(b.ActiveInHierarchy(), c.activate);
    EXPECT_EQ(d.ActiveInHierarchy(), c.activate);
    EXPECT_EQ(leaver.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(leaver.ActiveInHierarchy()) << "at the root, nothing holds it off";

    journal.calls.clear();
    // The parent takes B and C with it. After Activate they are enabled, so both get OnDisable
    // before either gets OnDestroy; after Deactivate they are already disabled and get OnDestroy
    // alone. The leaver has no Probe and no longer belongs to this parent.
    tw.GetWorld().Destroy(parent);
    tw.Step();
    EXPECT_EQ(journal.calls, c.activate ? (Calls{"B.OnDisable", "C.OnDisable", "B.OnDestroy", "C.OnDestroy"})
                                        : (Calls{"B.OnDestroy", "C.OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwitchWhileAChildLeaves,
    ::testing::Values(SwitchCase{"Activate", true, {"B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}},
                      SwitchCase{"Deactivate", false, {"B.OnDisable", "C.OnDisable"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// What is done between Destroy and the end of the frame, and whether the moved object should
// outlive it.
struct DoomCase {
    const char* name;
    bool destroyChildToo; // the child was destroyed on its own as well
    bool moveUnderDoomed; // a living object moves under the doomed one instead
    bool survives;
    friend void PrintTo(const DoomCase& c, std::ostream* os) { *os << c.name; }
};

class MoveAcrossADoomedParent : public ::testing::TestWithParam<DoomCase> {
protected:
    test::TestWorld tw;
    Probe::Journal journal{Noted::Awake | Noted::OnEnable | Noted::OnDisable | Noted::OnDestroy};
};

} // namespace

TEST_P(MoveAcrossADoomedParent, TheMovedObjectGoesOnlyWhenItsNewPlaceIsGoing) {
    const DoomCase& c = GetParam();
    GameObject& doomed = tw.Create("Doomed");
    GameObject& keeper = tw.Create("Keeper");
    // Starts on the opposite side from where it will go: under Keeper if it is to move under
    // Doomed, otherwise under Doomed.
    GameObject& mover =
        tw.Create("Mover", c.moveUnderDoomed ? &keeper.GetTransform() : &doomed.GetTransform());
    // Carries the only Probe, so the journal shows how the fate of Mover reaches the objects
    // beneath it.
    GameObject& below = tw.Create("Below", &mover.GetTransform());
    below.AddComponent<Probe>();
    tw.Step();
    journal.calls.clear();
    Handle<GameObject> moverHandle(mover), belowHandle(below);

    // Destruction is carried out at the end of the frame, which leaves time for the move below to
    // change who goes.
    tw.GetWorld().Destroy(doomed);
    if (c.destroyChildToo) tw.GetWorld().Destroy(mover);
    mover.GetTransform().SetParent(c.moveUnderDoomed ? &doomed.GetTransform() : &keeper.GetTransform());
    // Checked before the step: the answer follows the new place at once. Moved from Doomed to
    // Keeper it turns false, unless Mover was destroyed by its own call, which the move does not
    // undo.
    EXPECT_EQ(mover.IsDestroying(), !c.survives);
    EXPECT_EQ(below.IsDestroying(), !c.survives) << "the subtree reads as its root does";
    tw.Step();

    // These must stop the test on failure, since the code further down uses mover and below by
    // reference and those are valid only while the objects live.
    ASSERT_EQ(static_cast<bool>(moverHandle), c.survives);
    ASSERT_EQ(static_cast<bool>(belowHandle), c.survives);
    if (!c.survives) {
        EXPECT_EQ(journal.calls, (Calls{"Below.OnDisable", "Below.OnDestroy"}));
        return;
    }
    // Being under a doomed parent for a while leaves no trace: no OnDisable when Doomed was
    // destroyed and no OnEnable after the rescue.
    EXPECT_EQ(journal.calls, Calls{});
    EXPECT_TRUE(below.ActiveInHierarchy());
    EXPECT_NE(tw.GetWorld().FindFirstObjectOfType<Probe>(), nullptr);
    // A survivor must still be fully usable: found by type, switched off and on with its
    // callbacks, and finally destroyed for real.
    below.SetActive(false);
    below.SetActive(true);
    EXPECT_EQ(journal.calls, (Calls{"Below.OnDisable", "Below.OnEnable"}));
    tw.GetWorld().Destroy(mover);
    tw.Step();
    EXPECT_FALSE(moverHandle) << "it can still be destroyed";
    EXPECT_FALSE(belowHandle);
}

// The flags are, in order: destroyed by its own call, moved under Doomed, survives.
INSTANTIATE_TEST_SUITE_P(Table, MoveAcrossADoomedParent,
                         ::testing::Values(DoomCase{"MovedAwaySurvives", false, false, true},
                                           DoomCase{"MovedAwayButDestroyedItselfGoes", true, false, false},
                                           DoomCase{"MovedUnderItGoesWithIt", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
