// Subscriptions bound to a component's life, and composites.
#include "engine/flow/Flow.h"
#include "tests/engine/flow/FlowTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using flowtest::Owner;

namespace {

// ReuseAtOnce means off and on again with no frame between, so the owner looks unchanged to
// whoever checks it once a frame.
enum class Ending { Disable, Deactivate, Destroy, ReuseAtOnce };
// One binding paired with one ending. untilDisable picks AddToUntilDisable over AddTo.
struct BindingCase {
    const char* name;
    bool untilDisable;
    Ending ending;
    bool survives; // still delivering after the owner went through `ending`
};

class BoundSubscription : public testing::TestWithParam<BindingCase> {};

} // namespace

TEST_P(BoundSubscription, EndsWithItsOwner) {
    const BindingCase& c = GetParam();
    test::TestWorld tw;
    Owner& owner = tw.Add<Owner>("Owner");
    Subject<> event;
    int calls = 0;
    int ticks = 0;
    // The temporary subscriptions are handed to the owner, so no handle stays in the test and the
    // owner's life alone decides when they end. One is driven by a push and the other by the
    // frame, to cover both kinds of source.
    if (c.untilDisable) {
        event.Subscribe([&] { ++calls; }).AddToUntilDisable(owner);
        Observable::EveryUpdate().Subscribe([&] { ++ticks; }).AddToUntilDisable(owner);
    } else {
        event.Subscribe([&] { ++calls; }).AddTo(owner);
        Observable::EveryUpdate().Subscribe([&] { ++ticks; }).AddTo(owner);
    }
    // The step gives the frame stream its one tick and the push gives the event its one call. The
    // asserts show that both were alive before the ending is applied.
    tw.Step();
    event.OnNext();
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(ticks, 1);

    switch (c.ending) {
    case Ending::Disable:
        owner.SetEnabled(false);
        break;
    case Ending::Deactivate:
        owner.GetGameObject().SetActive(false);
        break;
    case Ending::Destroy:
        tw.GetWorld().Destroy(owner.GetGameObject());
        break;
    case Ending::ReuseAtOnce: // a pooled object given back and taken out again in one frame
        owner.GetGameObject().SetActive(false);
        // The binding must have ended at the deactivation itself. Otherwise the next user of a
        // pooled object would inherit the subscriptions of the last one.
        owner.GetGameObject().SetActive(true);
        break;
    }
    tw.Step(); // a destroyed object still updates in the frame Destroy was asked for
    // Counted only after the frame of the ending, so a last tick from a destroyed owner does not
    // spoil the difference below.
    const int ticksBefore = ticks;
    tw.Step();
    event.OnNext();
    // The first call came before the ending, so a surviving binding makes 2 and an ended one stays
    // at 1.
    EXPECT_EQ(calls, c.survives ? 2 : 1);
    EXPECT_EQ(ticks - ticksBefore, c.survives ? 1 : 0);
    EXPECT_EQ(event.ObserverCount(), c.survives ? 1u : 0u);
}

// The rows cover both bindings with all four endings. The until-disable binding survives none of
// them; the other one ends only on Destroy.
INSTANTIATE_TEST_SUITE_P(
    Flow, BoundSubscription,
    testing::Values(BindingCase{"DestroyBindingSurvivesDisable", false, Ending::Disable, true},
                    BindingCase{"DestroyBindingSurvivesDeactivate", false, Ending::Deactivate, true},
                    BindingCase{"DestroyBindingEndsOnDestroy", false, Ending::Destroy, false},
                    BindingCase{"DisableBindingEndsOnDisable", true, Ending::Disable, false},
                    BindingCase{"DisableBindingEndsOnDeactivate", true, Ending::Deactivate, false},
                    BindingCase{"DisableBindingEndsOnDestroy", true, Ending::Destroy, false},
                    BindingCase{"DisableBindingEndsOnReuseInOneFrame", true, Ending::ReuseAtOnce, false},
                    BindingCase{"DestroyBindingSurvivesReuseInOneFrame", false, Ending::ReuseAtOnce, true}),
    [](const testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

namespace {
// A component that keeps its subscription as a field, the usual way.
struct Listener : Component {
    // Must be set before the component is first enabled, because OnEnable dereferences it.
    Subject<>* event = nullptr;
    int* calls = nullptr;
    // Destroyed along with the component, which ends the subscription. The callback captures this,
    // so it must not outlive the component.
    Subscription sub;
    void OnEnable() override {
        // The assignment ends the subscription from an earlier enable, so enabling again does not
        // double the calls.
        sub = event->Subscribe([this] { ++*calls; });
    }
};
} // namespace

TEST(Subscription, FieldSubscriptionEndsWhenItsComponentIsDestroyed) {
    test::TestWorld tw;
    Subject<> event;
    int calls = 0;
    GameObject& go = tw.Create("Listener");
    // Deactivated first so that AddComponent does not run OnEnable while event is still null. The
    // SetActive(true) below runs it once the pointers are set.
    go.SetActive(false);
    Listener& l = go.AddComponent<Listener>();
    l.event = &event;
    l.calls = &calls;
    go.SetActive(true);
    event.OnNext();
    tw.GetWorld().Destroy(go);
    tw.Step();
    event.OnNext();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ObserverCount(), 0u);
}

TEST(Subscription, MoveAssignEndsTheOldOne) {
    Subject<> event;
    int first = 0;
    int second = 0;
    Subscription sub = event.Subscribe([&] { ++first; });
    // The handle holds one subscription at a time. Assigning a new one ends the one it held, so
    // the first callback is not called even once.
    sub = event.Subscribe([&] { ++second; });
    event.OnNext();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(CompositeSubscription, DisposesEverythingItHoldsAndLaterAdditions) {
    Subject<> event;
    int calls = 0;
    CompositeSubscription bag;
    event.Subscribe([&] { ++calls; }).AddTo(bag);
    bag.Add(event.Subscribe([&] { ++calls; }));
    event.OnNext();
    EXPECT_EQ(calls, 2);
    // Disposing is final for the bag, not just for its present contents, and a second call changes
    // nothing.
    bag.Dispose();
    bag.Dispose();
    event.OnNext();
    EXPECT_EQ(calls, 2);
    // A disposed bag ends whatever it is given at once. Work that finishes late can still add to
    // it without leaving a live subscription behind.
    bag.Add(event.Subscribe([&] { ++calls; }));
    event.OnNext();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.ObserverCount(), 0u);
}

TEST(CompositeSubscription, ClearKeepsItUsable) {
    Subject<> event;
    int calls = 0;
    CompositeSubscription bag;
    bag.Add(event.Subscribe([&] { ++calls; }));
    // Clear ends the contents but, unlike Dispose, leaves the bag open, so the subscription added
    // next stays alive and makes the one call.
    bag.Clear();
    bag.Add(event.Subscribe([&] { ++calls; }));
    event.OnNext();
    EXPECT_EQ(calls, 1);
}
