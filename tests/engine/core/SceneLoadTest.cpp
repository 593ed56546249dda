// Loading scenes by name: whole or additive, at the end of the frame.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct Tracker : Component {
    // Static, so the list outlives the components and scenes that write to it. It is shared
    // between tests, which is why SetUp clears it.
    static inline std::vector<std::string> events;
    void Start() override { events.push_back(GetGameObject().GetScene().GetName() + ".Start"); }
    // Reads the scene's name while being destroyed, so a scene has to stay valid until its objects
    // have had OnDestroy.
    void OnDestroy() override { events.push_back(GetGameObject().GetScene().GetName() + ".OnDestroy"); }
};

// Asks for a scene from inside a frame. A test arms it by setting the name; the next Update makes
// the request and clears the name, so it is made once. Clearing after the call works because a
// load asked for during a frame waits for its end, and this component is still there.
struct Loads : Component {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    void Update() override {
        if (name.empty()) return;
        GetWorld().LoadScene(name, mode);
        name.clear();
    }
};

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        Tracker::events.clear();
        // The names that can be loaded. The check is given to the world twice: inside the builder,
        // which refuses other names, and as a separate function that can answer without building
        // anything.
        auto exists = [](std::string_view name) { return name == "Game" || name == "Extra"; };
        world().SetSceneBuilder(
            [this, exists](std::string_view name, Scene& scene) {
                if (!exists(name)) return false;
                ++builds;
                // Loading "Game" gives GameRoot with a Tracker, and below it Child with a Loads.
                // loaderIn depends on this layout.
                GameObject& root = scene.CreateObject(std::string(name) + "Root");
                root.AddComponent<Tracker>();
                scene.CreateObject("Child", &root.GetTransform()).AddComponent<Loads>();
                return true;
            },
            exists);
        // Connected before the first load, so each test starts with loaded holding "Game/Single"
        // and builds at 1.
        connection = world().SceneLoaded().Connect([this](Scene& scene, LoadSceneMode mode) {
            loaded.push_back(scene.GetName() + (mode == LoadSceneMode::Single ? "/Single" : "/Additive"));
        });
        world().LoadScene("Game"); // outside a frame: at once
    }
    World& world() { return tw.GetWorld(); }
    // Searches every loaded scene, as the root may be in one that was added. It returns a
    // reference, so a missing root throws instead of giving null.
    Loads& loaderIn(const char* root) {
        for (const auto& scene : world().LoadedScenes())
            if (GameObject* r = scene->FindRoot(root))
                return *r->GetTransform().Find("Child")->GetGameObject().GetComponent<Loads>();
        throw std::runtime_error("no such root");
    }

    test::TestWorld tw;
    int builds = 0;
    std::vector<std::string> loaded;
    // Declared last and so destroyed first, while the world and the list its listener writes to
    // still exist.
    SignalConnection connection;
};

} // namespace

TEST_F(SceneLoad, OutsideAFrameLoadsAtOnceReplacingEveryScene) {
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game/Single"}));
    ASSERT_EQ(world().LoadedScenes().size(), 1u) << "the TestWorld's own scene was replaced";
    EXPECT_EQ(world().ActiveScene()->GetName(), "Game");
    EXPECT_NE(world().ActiveScene()->FindRoot("GameRoot"), nullptr);
}

TEST_F(SceneLoad, SingleTakesEffectAtTheEndOfTheFrame) {
    // Lets the first scene's Start run, so that a Start seen later can only come from the new one.
    tw.Step();
    // The scene is about to be replaced by one of the same name, with a root of the same name. The
    // handle is what tells the old object from the new.
    Handle<GameObject> oldRoot(world().ActiveScene()->FindRoot("GameRoot"));
    loaderIn("GameRoot").name = "Game";
    Tracker::events.clear();
    tw.Step();
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(loaded.back(), "Game/Single");
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world().LoadedScenes().size(), 1u);
    // The old scene goes and the new one is built at the end of this frame, too late for the new
    // Tracker to start. Its Start shows up in the next step.
    EXPECT_EQ(Tracker::events, (std::vector<std::string>{"Game.OnDestroy"}));
    tw.Step();
    EXPECT_EQ(Tracker::events, (std::vector<std::string>{"Game.OnDestroy", "Game.Start"}));
}

TEST_F(SceneLoad, AdditiveKeepsTheLoadedScenesAndTheActiveOne) {
    Scene* game = world().ActiveScene();
    // This reference stays valid across the additive load, which keeps the Game scene, so it can
    // be used for the second request. After the Single load its component is gone and it must not
    // be touched.
    Loads& loader = loaderIn("GameRoot");
    loader.name = "Extra";
    loader.mode = LoadSceneMode::Additive;
    tw.Step();
    EXPECT_EQ(loaded.back(), "Extra/Additive");
    ASSERT_EQ(world().LoadedScenes().size(), 2u);
    // The same pointer, not just the same name: the active scene was neither changed nor rebuilt.
    // The added one comes second in the list.
    EXPECT_EQ(world().ActiveScene(), game);
    EXPECT_EQ(world().LoadedScenes()[1]->GetName(), "Extra");

    loader.name = "Game"; // Single again: both go
    loader.mode = LoadSceneMode::Single;
    tw.Step();
    ASSERT_EQ(world().LoadedScenes().size(), 1u);
    EXPECT_EQ(world().LoadedScenes()[0]->FindRoot("ExtraRoot"), nullptr);
}

TEST_F(SceneLoad, AnUnknownNameIsReportedAndKeepsTheLoadedScenes) {
    tw.Step(); // past the scene's Start calls
    // Both modes run in the same world, which works because a refused load leaves the scene and
    // its loader in place for the next round.
    for (LoadSceneMode mode : {LoadSceneMode::Additive, LoadSceneMode::Single}) {
        SCOPED_TRACE(mode == LoadSceneMode::Single ? "Single" : "Additive");
        // Cleared on each round, so the count of 1 below belongs to this mode's request alone.
        tw.Logs().Clear();
        Tracker::events.clear();
        Handle<GameObject> root(world().ActiveScene()->FindRoot("GameRoot"));
        loaderIn("GameRoot").name = "Nowhere";
        loaderIn("GameRoot").mode = mode;
        tw.Step();
        EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Nowhere"), 1);
        ASSERT_EQ(world().LoadedScenes().size(), 1u);
        EXPECT_TRUE(root) << "the game keeps running in the scene it had";
        EXPECT_EQ(world().ActiveScene()->GetName(), "Game");
        EXPECT_TRUE(Tracker::events.empty()) << "nothing was unloaded";
        // Still just the load from SetUp: a refused name does not raise SceneLoaded.
        EXPECT_EQ(loaded.size(), 1u);
    }
}

namespace {

// Asks for another scene from Awake, while its own scene is still being loaded.
struct LoadsInAwake : Component {
    // Static because the component is made by the builder, out of the test's reach; the test sets
    // the name before loading starts.
    static inline std::string next;
    void Awake() override {
        // The name is emptied as it is used. Second has a LoadsInAwake of its own, which then
        // finds nothing to ask for; otherwise the scenes would keep loading each other.
        if (!next.empty()) GetWorld().LoadScene(std::exchange(next, {}), LoadSceneMode::Single);
    }
};

struct AwakeLoadCase {
    const char* name;
    bool inFrame; // asked for from a component's Update rather than between frames
    friend void PrintTo(const AwakeLoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadAskedWhileLoading : public ::testing::TestWithParam<AwakeLoadCase> {};

} // namespace

TEST_P(LoadAskedWhileLoading, WaitsUntilTheSceneBeingBuiltIsDone) {
    test::TestWorld tw;
    World& world = tw.GetWorld();
    std::vector<std::string> built;
    world.SetSceneBuilder([&](std::string_view name, Scene& scene) {
        GameObject& root = scene.CreateObject(std::string(name) + "Root");
        root.AddComponent<LoadsInAwake>();
        // Awake runs once the scene is whole, while its load is still under way.
        scene.CreateObject("Tail", &root.GetTransform());
        // Notes how many objects the scene has when its builder ends. "First:2" is the root and
        // Tail, so First was whole and held nothing of Second.
        built.push_back(scene.GetName() + ":" + std::to_string(scene.ObjectCount()));
        return true;
    });
    std::vector<std::string> loaded;
    SignalConnection connection =
        world.SceneLoaded().Connect([&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.GetName()); });

    LoadsInAwake::next = "Second";
    if (GetParam().inFrame) {
        struct LoadsFirst : Component {
            void Update() override {
                GetWorld().LoadScene("First");
                // Asks once, then switches itself off so that a later Update cannot ask again.
                SetEnabled(false);
            }
        };
        tw.Add<LoadsFirst>("Loader");
        // One step has to finish both loads: First, asked for in Update, and Second, asked for
        // while First was loading.
        tw.Step();
    } else {
        // With no frame running, both loads must be done by the time this call returns, as nothing
        // steps the world afterwards.
        world.LoadScene("First");
    }

    EXPECT_EQ(built, (std::vector<std::string>{"First:2", "Second:2"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"})) << "First finished before Second began";
    // Second was asked for as Single, so it replaced First even though First had only just been
    // loaded.
    ASSERT_EQ(world.LoadedScenes().size(), 1u);
    EXPECT_EQ(world.ActiveScene()->GetName(), "Second");
    EXPECT_NE(world.ActiveScene()->FindRoot("SecondRoot"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, LoadAskedWhileLoading,
                         ::testing::Values(AwakeLoadCase{"BetweenFrames", false},
                                           AwakeLoadCase{"InAFrame", true}),
                         [](const auto& info) { return std::string(info.param.name); });
