// The event raisers: each moment calls its list in content order, the tag and switch of the trigger
// and contact families, the delays, the random proxies, and the bad bindings content reading reports.
#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/EventChannel.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace servicestest {

// Records what the event raisers call, as lines of text that the tests compare. Content JSON binds
// a raiser's list to the registered operations of CallbackProbe, and each operation appends the
// name of its object and its argument to this shared list. The tests instantiate such content,
// step or advance the world, and compare the lines with the order they expect. Raisers clears the
// list before each test, and Zone adds a trigger zone with a body to move in and out. Since the
// list is global, a test that runs several cases must clear it between them.
std::vector<std::string> calls;

// What the lists call in these tests: each operation writes one line.
class CallbackProbe : public Component {
public:
    // Names the base class and describes no members of its own, as the probe has no fields for
    // content to set.
    BOOST_DESCRIBE_CLASS(CallbackProbe, (Component), (), (), ())
    void Mark(int n) { calls.push_back(GetGameObject().GetName() + " " + std::to_string(n)); }
    // The operation without an argument, for lists where only the number of calls matters.
    void Ping() { calls.push_back(GetGameObject().GetName() + " ping"); }
    // The operation for trigger and contact lists: it receives the other body's collider, so the
    // line shows both who was called and with whom.
    void Take(Collider& other) { calls.push_back(GetGameObject().GetName() + " took " + other.GetGameObject().GetName()); }
};
// Makes the type name usable in the JSON below. The operations need their own registration,
// because a list entry is looked up by type and operation name.
ENGINE_REGISTER_COMPONENT(CallbackProbe)
static const bool markOp = game::RegisterOperation<&CallbackProbe::Mark>("CallbackProbe", "Mark");
// The unused bool exists for its initialiser, which registers the operation during static
// initialisation, before any test reads content.
static const bool pingOp = game::RegisterOperation<&CallbackProbe::Ping>("CallbackProbe", "Ping");
static const bool takeOp = game::RegisterOperation<&CallbackProbe::Take>("CallbackProbe", "Take");

// Two entries for one list. The first has no target and acts on the raiser's own object; the
// second goes to the child "Other". Called in order they write "Host 1" and "Other 2". The field
// name is a parameter because OnClick keeps its list under onClicked.
std::string Marks(std::string_view field = "onHappened") {
    return "\"" + std::string(field) + R"(": [{"type": "CallbackProbe", "operation": "Mark", "argument": 1},
        {"target": "Other", "type": "CallbackProbe", "operation": "Mark", "argument": 2}])";
}

// An object "Host" with a probe and the raiser, and a child "Other" with a probe.
std::string Host(std::string_view raiser, std::string_view fields = {}) {
    // Given fields replace the default list instead of adding to it, so a caller that sets a delay
    // must append Marks() itself. They are spliced in just before the closing brace and must not
    // end with a comma.
    return R"({"name": "Host", "components": [{"type": "CallbackProbe"}, {"type": ")" + std::string(raiser) +
           "\", " + (fields.empty() ? Marks() : std::string(fields)) +
           R"(}], "children": [{"name": "Other", "components": [{"type": "CallbackProbe"}]}]})";
}

// Base fixture with a fresh world per test. Ordered() is what one call of the Marks() list writes,
// with the content order kept.
struct Raisers : ::testing::Test {
    test::TestWorld tw;
    // The list outlives each test, so lines of the previous one would otherwise be counted here.
    void SetUp() override { calls.clear(); }
    std::vector<std::string> Ordered() const { return {"Host 1", "Other 2"}; }
};

// A trigger zone at the origin with the raiser, and a kinematic body tagged `bodyTag` far away.
struct Zone : Raisers {
    // Both point to the latest pair; a second Make leaves the earlier zone and body in the world.
    GameObject* zone = nullptr;
    GameObject* body = nullptr;
    // The raiser always listens for "Money"; only the body's tag varies. extra is spliced in
    // before the list, so it must be empty or end with a comma, as in "\"startDuration\": 0.5, ".
    void Make(std::string_view raiser, std::string_view bodyTag, std::string_view extra = {}) {
        zone = tw.Instantiate(
            R"({"name": "Zone", "components": [{"type": "CallbackProbe"}, {"type": "BoxCollider", "isTrigger": true,
            "size": [2, 2, 2]}, {"type": ")" +
            std::string(raiser) + R"(", "tag": "Money", )" + std::string(extra) +
            R"("onHappened": [{"type": "CallbackProbe", "operation": "Take"}]}]})");
        body = &tw.Create("Coin");
        body->SetTag(bodyTag);
        body->AddComponent<SphereCollider>().radius = 0.5f;
        // Kinematic, so gravity does not move it and it stays where Enter and Leave put it.
        body->AddComponent<Rigidbody>().isKinematic = true;
        // The zone reaches from -1 to 1 and the body has a radius of 0.5, so at -10 they are well
        // apart. The step below then starts the raiser with the body outside.
        body->GetTransform().SetPosition({0, 0, -10});
        tw.Step();
    }
    // Moves the body to the centre and runs one step, in which the overlap is found. Calling it
    // twice without Leave makes no second entry.
    void Enter() {
        body->GetTransform().SetPosition({0, 0, 0});
        tw.Step();
    }
    void Leave() {
        body->GetTransform().SetPosition({0, 0, -10});
        tw.Step();
    }
};

TEST_F(Raisers, EachLifecycleMomentCallsItsListInOrder) {
    // The counts are running totals, and each call of the list adds two lines. OnEnableRaiser, for
    // example, stands at 2 after creation and at 4 once the object is switched on again, while
    // AwakeRaiser and StartRaiser stay at 2 because they fire once.
    struct Case {
        const char* raiser;
        int afterCreate; // lines written once created, before any frame
        int afterFrame;
        int afterDisable;
        int afterEnable;
    };
    for (const Case c : {Case{"AwakeRaiser", 2, 2, 2, 2}, Case{"StartRaiser", 0, 2, 2, 2},
                         Case{"OnEnableRaiser", 2, 2, 2, 4}, Case{"OnDisableRaiser", 0, 0, 2, 2}}) {
        SCOPED_TRACE(c.raiser);
        calls.clear();
        GameObject* host = tw.Instantiate(Host(c.raiser));
        ASSERT_NE(host, nullptr);
        // Read before any frame: awake and enable lists run during creation, a start list only in
        // the first frame.
        EXPECT_EQ(calls.size(), size_t(c.afterCreate));
        tw.Step(2);
        EXPECT_EQ(calls.size(), size_t(c.afterFrame));
        host->SetActive(false);
        // No step in between: the disable list must run inside SetActive itself.
        EXPECT_EQ(calls.size(), size_t(c.afterDisable));
        host->SetActive(true);
        tw.Step();
        EXPECT_EQ(calls.size(), size_t(c.afterEnable));
        // Guards the range below, which needs at least two lines.
        if (!calls.empty()) {
            EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2), Ordered());
        }
        // Removes the host before the next case, so that its raiser cannot write into the next
        // count.
        Destroy(*host);
        tw.Step();
    }
}

TEST_F(Raisers, GameEventRaiserCallsItsListWhenOtherContentRaisesIt) {
    // A start raiser raises the game-event raiser, which marks: one list calling another.
    GameObject* host = tw.Instantiate(R"({"name": "Host", "components": [{"type": "CallbackProbe"},
        {"type": "GameEventRaiser", "onHappened": [{"type": "CallbackProbe", "operation": "Ping"}]},
        {"type": "StartRaiser", "onHappened": [{"type": "GameEventRaiser", "operation": "Raise"},
                                               {"type": "GameEventRaiser", "operation": "Raise"}]}]})");
    ASSERT_NE(host, nullptr);
    // Start has not run yet, so creation alone raises nothing.
    EXPECT_TRUE(calls.empty());
    tw.Step();
    // The start list names Raise twice, and each raise runs the whole inner list, giving two pings
    // in one frame. The direct call below adds the third.
    EXPECT_EQ(calls, (std::vector<std::string>{"Host ping", "Host ping"}));
    host->GetComponent<game::GameEventRaiser>()->Raise();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Raisers, AListRaisesAnEventChannelAssetByName) {
    // Added before the host is instantiated, since its list refers to the asset by name.
    tw.AddContentFile("assets/Go.json", R"({"type": "EventChannel", "name": "Go"})");
    ASSERT_NE(tw.Instantiate(R"({"name": "Host", "components": [
        {"type": "StartRaiser", "onHappened": [{"asset": "Go", "type": "EventChannel", "operation": "Raise"}]}]})"),
              nullptr);
    int raised = 0;
    auto* go = dynamic_cast<game::EventChannel*>(tw.Content().FindAsset("Go"));
    ASSERT_NE(go, nullptr);
    // Connected before the first step, because that is when the start list raises the channel.
    auto link = go->OnRaised().Connect([&] { ++raised; });
    tw.Step();
    EXPECT_EQ(raised, 1);
}

TEST_F(Raisers, StartAfterCallsItsListOnceTheDelayHasPassedEvenWhenDisabledMeanwhile) {
    GameObject* host = tw.Instantiate(Host("StartAfter", "\"delay\": 0.5, " + Marks()));
    tw.Step();
    // Disabled after its first frame, with the delay already running; this must not cancel the
    // call.
    host->GetComponent<game::StartAfter>()->SetEnabled(false);
    // 0.4 is short of the 0.5 delay, and the further 0.2 carries it past.
    tw.Advance(0.4f);
    EXPECT_TRUE(calls.empty());
    tw.Advance(0.2f);
    EXPECT_EQ(calls, Ordered());
    tw.Advance(1.0f);
    EXPECT_EQ(calls.size(), 2u) << "once";
}

TEST_F(Raisers, SceneLoadedCallsItsListForAdditiveLoadsOnlyWhileEnabled) {
    tw.AddContentFile("scenes/Extra.json", R"({"name": "Extra", "children": [{"name": "E"}]})");
    GameObject* host = tw.Instantiate(Host("SceneLoaded"));
    tw.Step();
    // Additive, so the scene holding the host stays loaded and can hear of the new one.
    tw.GetWorld().LoadScene("Extra", LoadSceneMode::Additive);
    tw.Step(2);
    EXPECT_EQ(calls, Ordered());
    // Disabling ends the listening, unlike StartAfter, whose pending call survives it.
    host->GetComponent<game::SceneLoaded>()->SetEnabled(false);
    tw.GetWorld().LoadScene("Extra", LoadSceneMode::Additive);
    tw.Step(2);
    EXPECT_EQ(calls.size(), 2u) << "not listening while disabled";
}

TEST_F(Zone, TriggerEnterPassesTheEnteringBodyOnlyForItsTag) {
    Make("TriggerEnter", "Money");
    Enter();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone took Coin"}));
    EXPECT_TRUE(tw.Logs().Contains("[TriggerEventRaiser]: TriggerEnter"));
    // The body has to leave first: entering is reported on crossing the border, not for being
    // inside.
    Leave();
    Enter();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Zone, ABodyOfAnotherTagIsIgnoredAndUntaggedMatchesOnlyUntagged) {
    Make("TriggerEnter", "Untagged");
    Enter();
    EXPECT_TRUE(calls.empty());
    // The log line is written only after the tag has matched, so a refused body leaves no trace.
    EXPECT_FALSE(tw.Logs().Contains("[TriggerEventRaiser]"));
    Leave();
    // The tag is compared at each entry, so a change at run time counts from the next one.
    // "Untagged" is matched like any other tag and does not mean every body.
    zone->GetComponent<game::TriggerEnter>()->tag = "Untagged";
    Enter();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Zone, ADisabledEventIgnoresBodiesSilentlyUntilEnabledAgain) {
    Make("TriggerEnter", "Money");
    auto* raiser = zone->GetComponent<game::TriggerEnter>();
    // Switches off the raiser's own flag, not the component. GetColor shows the state: red while
    // off, green while on.
    raiser->DisableEvent();
    EXPECT_EQ(raiser->GetColor(), (Color{1, 0, 0, 1}));
    Enter();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(tw.Logs().Contains("[TriggerEventRaiser]"));
    // Out before the switch goes on again, so that the next Enter is a new crossing.
    Leave();
    raiser->EnableEvent();
    EXPECT_EQ(raiser->GetColor(), (Color{0, 1, 0, 1}));
    Enter();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Zone, StartDurationDelaysTheCallEvenWhenTheBodyHasLeft) {
    Make("TriggerEnter", "Money", "\"startDuration\": 0.5, ");
    Enter();
    // The body is gone long before the delay ends, yet the pending call must go ahead and still
    // pass its collider.
    Leave();
    tw.Advance(0.4f);
    EXPECT_TRUE(calls.empty());
    tw.Advance(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone took Coin"}));
}

TEST_F(Zone, StayCallsEveryStepAndExitWhenTheBodyLeaves) {
    Make("TriggerStay", "Money");
    Enter();
    tw.Step(3);
    const size_t stayed = calls.size();
    // Four steps have run with the body inside; three calls are enough, as the step of entry need
    // not count as a stay.
    EXPECT_GE(stayed, 3u);
    Leave();
    tw.Step(2);
    // One more line is allowed, for the step in which the overlap ends.
    EXPECT_LE(calls.size(), stayed + 1);

    calls.clear();
    // The first zone is still at the origin and also answers to "Money". The new body therefore
    // gets only the single step of Enter inside; with more steps the old stay list would write
    // lines too.
    Make("TriggerExit", "Money");
    Enter();
    EXPECT_TRUE(calls.empty());
    Leave();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone took Coin"}));
}

TEST_F(Zone, AListenerGetsTheBodyAfterTheList) {
    Make("TriggerEnter", "Money");
    auto* raiser = zone->GetComponent<game::TriggerEnter>();
    // Captures nothing, so it converts to a plain function pointer; the list to write to travels
    // through ctx instead.
    auto listener = [](void* ctx, Collider& other) {
        static_cast<std::vector<std::string>*>(ctx)->push_back("listener " + other.GetGameObject().GetName());
    };
    raiser->AddListener(listener, &calls);
    Enter();
    // The content list runs first, then the listeners added from code.
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone took Coin", "listener Coin"}));
    // Removal takes the same function and context pair that was added. The next entry then writes
    // only the list's line: 2 + 1 = 3.
    raiser->RemoveListener(listener, &calls);
    Leave();
    Enter();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Raisers, ContactRaisersPassTheOtherBodysCollider) {
    GameObject* floor = tw.Instantiate(R"({"name": "Floor", "components": [{"type": "CallbackProbe"},
        {"type": "BoxCollider", "size": [10, 1, 10]},
        {"type": "CollisionEnter", "tag": "Ball", "onHappened": [{"type": "CallbackProbe", "operation": "Take"}]}]})");
    ASSERT_NE(floor, nullptr);
    GameObject& ball = tw.Create("Ball");
    ball.SetTag("Ball");
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    // Not kinematic, so the ball falls. Its lower edge starts at 1.5 and the floor's top is at
    // 0.5; one unit takes under half a second at normal gravity, well within the 1.5 s below.
    ball.AddComponent<Rigidbody>();
    ball.GetTransform().SetPosition({0, 2, 0});
    tw.Advance(1.5f);
    ASSERT_FALSE(calls.empty());
    // Only the first line is compared, since a bounce may bring further contacts.
    EXPECT_EQ(calls.front(), "Floor took Ball");
    EXPECT_TRUE(tw.Logs().Contains("[CollisionEventRaiser]: CollisionEnter"));
}

TEST_F(Raisers, OnClickCallsItsListWhenItsColliderIsTapped) {
    GameObject& cam = tw.Create("Camera");
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    GameObject* host = tw.Instantiate(Host("OnClick", Marks("onClicked")));
    // The raiser needs a collider to be hit, and Host() brings none, so it is added here around
    // the origin in front of the camera.
    host->AddComponent<BoxCollider>().size = {4, 4, 4};
    tw.Step();
    tw.Touch().Tap({30, 30}); // a corner: nothing there
    tw.Step(3);
    EXPECT_TRUE(calls.empty());
    tw.Touch().Tap({270, 480});
    tw.Step(3);
    EXPECT_EQ(calls, Ordered());
}

TEST_F(Raisers, ThePlayerTakesATrackCoinThroughATriggerRaiser) {
    // Uses the game's own content, so the test covers the real coin template together with the
    // raiser and its tag.
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    GameObject* player = tw.Instantiate(R"({"name": "Player", "components": [{"type": "Player"},
        {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]},
        {"type": "TriggerEnter", "tag": "Money", "onHappened": [{"type": "Player", "operation": "OnTakeMoney"}]}]})");
    ASSERT_NE(player, nullptr);
    GameObject* row = tw.InstantiateTemplate("templates/track/CoinRow");
    ASSERT_NE(row, nullptr);
    row->GetTransform().SetPosition({0, 0, 10});
    tw.Step();
    // Find may return null; the ternary passes that on to the assertion below instead of
    // dereferencing it.
    GameObject* coin = row->GetTransform().Find("Coin0") ? &row->GetTransform().Find("Coin0")->GetGameObject() : nullptr;
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    player->GetTransform().SetPosition({0, 0, 10});
    tw.Step(2);
    // The coin is switched off and not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(coin->ActiveSelf()) << "taken";
}

TEST_F(Raisers, TheRandomProxyActsOnTheCountedRaiseAndRunsExactlyOneEntry) {
    tw.AddContentFile("assets/Tick.json", R"({"type": "GameEventTest", "name": "Tick"})");
    // actsOn is the number of the raise that must take effect. A repeat count of 0 behaves like 1:
    // the first raise already acts.
    struct Case {
        int repeat;
        int actsOn;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.repeat);
        calls.clear();
        GameObject* host = tw.Instantiate(R"({"name": "Host", "components": [{"type": "CallbackProbe"},
            {"type": "RandomGameEventProxy", "delay": 0.2, "raiseOnce": true, "gameEvent": "Tick",
             "eventRepeatCount": )" + std::to_string(c.repeat) + R"(, "onGameEventTriggered": [
              {"type": "CallbackProbe", "operation": "Mark", "argument": 1},
              {"type": "CallbackProbe", "operation": "Mark", "argument": 2},
              {"type": "CallbackProbe", "operation": "Mark", "argument": 3}]}]})");
        ASSERT_NE(host, nullptr);
        // The proxy is expected to destroy its object, which would leave host dangling; the handle
        // turns null instead and can be checked.
        Handle<GameObject> kept(host);
        auto* tick = dynamic_cast<game::GameEventTest*>(tw.Content().FindAsset("Tick"));
        ASSERT_NE(tick, nullptr);
        tw.Step();
        // Raises one time fewer than needed: twice for a count of 3, not at all for 0 and 1.
        for (int i = 1; i < c.actsOn; ++i)
            tick->Raise();
        // Longer than the 0.2 s delay, so a call wrongly scheduled by one of the earlier raises
        // would have shown up by now.
        tw.Advance(0.5f);
        EXPECT_TRUE(calls.empty()) << "counted off";
        tick->Raise();
        EXPECT_TRUE(calls.empty()) << "after the delay";
        tw.Advance(0.3f);
        // One line, though the list has three entries: the proxy picks a single entry instead of
        // running the list through.
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(kept.IsNull()) << "a one-shot proxy goes once its step has run";
        // With the one-shot proxy gone, the asset still exists and may be raised, but nothing
        // answers.
        tick->Raise();
        tw.Advance(0.3f);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(Raisers, TheRandomTextRaiserShowsOneOfItsTexts) {
    tw.AddContentFile("assets/Tick.json", R"({"type": "GameEventTest", "name": "Tick"})");
    GameObject* host = tw.Instantiate(R"({"name": "Host", "components": [{"type": "Text"},
        {"type": "RandomTextEventRaiser", "randomTexts": ["A", "B"], "textField": "", "gameEvent": "Tick"}]})");
    ASSERT_NE(host, nullptr);
    tw.Step();
    auto* tick = dynamic_cast<game::GameEventTest*>(tw.Content().FindAsset("Tick"));
    ASSERT_NE(tick, nullptr);
    std::vector<std::string> seen;
    // Enough raises to see both texts: with an even pick, the chance that one never comes up in 40
    // is about 2 in a million million.
    for (int i = 0; i < 40; ++i) {
        tick->Raise();
        const std::string shown = host->GetComponent<engine::Text>()->text;
        ASSERT_TRUE(shown == "A" || shown == "B") << shown;
        if (std::find(seen.begin(), seen.end(), shown) == seen.end()) seen.push_back(shown);
    }
    EXPECT_EQ(seen.size(), 2u) << "the last text can come up too";
}

TEST_F(Raisers, TheUtilityKitDestroysAndWritesText) {
    GameObject* host = tw.Instantiate(R"({"name": "Host", "components": [{"type": "Text"},
        {"type": "TextLabel", "text": ""}, {"type": "CallbackProbe"},
        {"type": "DestroyComponent", "componentToDestroy": ""},
        {"type": "StartRaiser", "onHappened": [{"type": "TextLabel", "operation": "SetText", "argument": 42}]}],
        "children": [{"name": "Gone", "components": [{"type": "DestroyAfter", "delay": 0.5}]},
                     {"name": "Named", "components": [{"type": "Text"}, {"type": "TextLabel", "text": "Named"}]}]})");
    ASSERT_NE(host, nullptr);
    // DestroyAfter will remove this child, so it is watched through a handle and not a pointer.
    Handle<GameObject> gone(&host->GetTransform().Find("Gone")->GetGameObject());
    tw.Step();
    // The number 42 from the list reaches the label as text, so SetText takes numbers from content
    // as well as the string passed below.
    EXPECT_EQ(host->GetComponent<engine::Text>()->text, "42");
    host->GetTransform().Find("Named")->GetGameObject().GetComponent<game::TextLabel>()->SetText(std::string("hi"));
    EXPECT_EQ(host->GetTransform().Find("Named")->GetGameObject().GetComponent<engine::Text>()->text, "hi");
    // 0.3 s is short of the 0.5 s delay, and the second 0.3 s passes it.
    tw.Advance(0.3f);
    EXPECT_FALSE(gone.IsNull());
    tw.Advance(0.3f);
    EXPECT_TRUE(gone.IsNull());
}

TEST_F(Raisers, BadBindingsAreReportedWithTheFileAndPlace) {
    struct Case {
        const char* call;
        const char* pointer;
        const char* message;
    };
    // Each entry breaks one part of a binding: the type, the operation, the target, then the
    // argument's kind. The pointers share a prefix because StartRaiser is the second component,
    // index 1, and the broken entry is the first of its list.
    for (const Case c : {
             Case{R"({"type": "Nobody", "operation": "Mark"})", "/components/1/onHappened/0/type", "no callback type \"Nobody\""},
             Case{R"({"type": "CallbackProbe", "operation": "Fly"})", "/components/1/onHappened/0/operation",
                  "CallbackProbe has no operation \"Fly\""},
             Case{R"({"target": "Missing", "type": "CallbackProbe", "operation": "Ping"})",
                  "/components/1/onHappened/0/target", "path \"Missing\" not found"},
             Case{R"({"type": "CallbackProbe", "operation": "Mark", "argument": "x"})",
                  "/components/1/onHappened/0/argument", ""},
         }) {
        SCOPED_TRACE(c.call);
        // The problems pile up in the content, so without this front() would return the one from
        // the previous case.
        tw.Content().ClearProblems();
        tw.Instantiate(std::string(R"({"name": "Host", "components": [{"type": "CallbackProbe"},
            {"type": "StartRaiser", "onHappened": [)") + c.call + "]}]}");
        // Must stop the test here, as front() on an empty list is undefined.
        ASSERT_FALSE(tw.Content().Problems().empty());
        const content::Problem& p = tw.Content().Problems().front();
        EXPECT_EQ(p.pointer, c.pointer) << p.ToString();
        EXPECT_NE(p.message.find(c.message), std::string::npos) << p.ToString();
        EXPECT_FALSE(p.file.empty());
    }
}

} // namespace servicestest
