// The project's physics settings: layer names and the collision matrix.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

// Checks how physics settings are read from JSON, how bad entries are reported, and what the
// settings do to a running world. The first tests parse text or the project's file and, where the
// world matters, pass the result to ApplySettings before reading layers, ignored pairs or gravity.
// The later ones put a settings file into the test world's content and simulate small scenes with
// it. Errors and warnings are counted in the TestWorld's log, so each test makes its own world to
// start from an empty count.
TEST(PhysicsSettingsFile, TheProjectFileNamesTheGameLayersAndApplies) {
    test::TestWorld tw;
    PhysicsSettings settings;
    ASSERT_TRUE(settings.Load(std::string(GAME_SOURCE_DIR) + "/content/settings/Physics.json"));
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    physics.ApplySettings(settings);
    const Layers& layers = tw.GetWorld().GetLayers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    // These asserts stop the test before a negative index could be passed to
    // GetIgnoreLayerCollision below.
    ASSERT_GE(layers.NameToLayer("Gate"), 0);
    const int ball = layers.NameToLayer("PlinkoBall");
    ASSERT_GE(ball, 0);
    const int board = layers.NameToLayer("PlinkoBoard");
    ASSERT_GE(board, 0);
    // A freshly poured or split plinko object passes through the other objects, never through the
    // board it falls on.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(ball, ball));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, ball));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(board, ball));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(board, 0));
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error), 0);
}

// Three entries are malformed in different ways: a number among the layer names, a pair with one
// name, and a gravity with two components. Parse still succeeds, since one bad entry must not cost
// the rest of the file.
TEST(PhysicsSettingsFile, BadEntriesAreReportedWithTheirPlaceAndSkipped) {
    test::TestWorld tw;
    PhysicsSettings settings;
    ASSERT_TRUE(
        settings.Parse(R"({"layers": ["Default", 3, "Gate"], "ignoredPairs": [["Gate"], ["Gate", "Nope"]],
                                   "gravity": [0, -1]})",
                       "content/settings/Physics.json"));
    // The place is a path into the JSON with indices from zero, so /layers/1 is the number 3.
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "content/settings/Physics.json: /layers/1"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "/ignoredPairs/0"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "/gravity"), 1);
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    physics.ApplySettings(settings);
    // A skipped layer still uses up its slot: "Gate" stays at 2 and does not slide down to 1,
    // which would shift the number of every layer after a bad entry.
    EXPECT_EQ(tw.GetWorld().GetLayers().NameToLayer("Gate"), 2);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "unknown layer \"Nope\""), 1);
    // The malformed gravity leaves the default whole; its valid -1 is not taken over.
    EXPECT_EQ(physics.Gravity(), glm::vec3(0, -9.81f, 0));
    // A document whose top level is not an object is refused outright, unlike one with bad entries
    // inside.
    EXPECT_FALSE(settings.Parse("[1, 2]", "x.json"));
}

TEST(PhysicsSettingsFile, PoolSizesAndTheBroadphaseAreReadAndBadOnesKeepTheirDefaults) {
    test::TestWorld tw;
    PhysicsSettings good;
    ASSERT_TRUE(good.Parse(R"({"manifoldPoolSize": 8192, "algorithmPoolSize": 300, "deferredBroadphase": true})",
                           "Physics.json"));
    EXPECT_EQ(good.manifoldPoolSize, 8192);
    EXPECT_EQ(good.algorithmPoolSize, 300);
    EXPECT_TRUE(good.deferredBroadphase);
    PhysicsSettings bad;
    // Each value is wrong in its own way: 2 is a whole number but still refused, 1.5 is not whole,
    // and "yes" is text where a boolean is needed. Each one falls back to its default separately.
    ASSERT_TRUE(bad.Parse(R"({"manifoldPoolSize": 2, "algorithmPoolSize": 1.5, "deferredBroadphase": "yes"})",
                          "Physics.json"));
    EXPECT_EQ(bad.manifoldPoolSize, PhysicsSettings::DefaultPoolSize);
    EXPECT_EQ(bad.algorithmPoolSize, PhysicsSettings::DefaultPoolSize);
    EXPECT_FALSE(bad.deferredBroadphase);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Physics.json: /manifoldPoolSize"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Physics.json: /algorithmPoolSize"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Physics.json: /deferredBroadphase"), 1);
}

TEST(PhysicsSettingsFile, AScenePastItsPoolsSaysSoOnceWithTheSettingToRaise) {
    // Both broadphase modes must give the same pair count and the same warnings. The world is made
    // inside the loop, so the second pass does not count warnings from the first.
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred);
        test::TestWorld tw;
        // ApplySettings is not called here; the settings come from this content file, so it is
        // added before the physics service is first asked for.
        tw.AddContentFile("settings/Physics.json",
                          std::string(R"({"type": "PhysicsSettings", "manifoldPoolSize": 16, "algorithmPoolSize": 16,
                                          "deferredBroadphase": )") +
                              (deferred ? "true}" : "false}"));
        PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
        // 40 balls resting on one floor: 40 touching pairs.
        GameObject& floor = tw.Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        BoxCollider& box = floor.AddComponent<BoxCollider>();
        box.SetSize({100, 1, 100});
        for (int i = 0; i < 40; ++i) {
            GameObject& ball = tw.Create("Ball");
            // Lays the balls out in rows of eight, 2 apart, so i = 39 lands at (14, 0.5, 8). With
            // radius 0.5 neighbours keep a gap of 1 and never pair with each other; each ball
            // touches only the floor, whose top is at y = 0.
            ball.GetTransform().SetPosition({2.0f * static_cast<float>(i % 8), 0.5f, 2.0f * static_cast<float>(i / 8)});
            ball.AddComponent<Rigidbody>();
            ball.AddComponent<SphereCollider>().SetRadius(0.5f);
        }
        for (int i = 0; i < 20; ++i)
            physics.Simulate(0.02f);
        // All 40 pairs must exist although the pools hold 16: running past a pool costs a warning,
        // not contacts.
        EXPECT_EQ(physics.PairCount(), 40u);
        // The scene stays past its pools step after step, yet each warning may appear only once in
        // the 20 steps.
        EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "raise \"manifoldPoolSize\""), 1);
        EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "raise \"algorithmPoolSize\""), 1);
    }
}

namespace {
// Which step each of a small scene's pairs begins at: spheres falling on a floor and on each other,
// a fast shot through a trigger, with the broadphase deferred or not.
std::vector<std::string> EnterSteps(bool deferred) {
    test::TestWorld tw;
    tw.AddContentFile("settings/Physics.json", std::string(R"({"type": "PhysicsSettings", "deferredBroadphase": )") +
                                                   (deferred ? "true}" : "false}"));
    std::vector<std::string> entered;
    // A local class cannot use the function's local variables, so it gets pointers to them.
    // Reading the counter through a pointer gives the step running when the callback comes.
    // Entries look like "Ball0+Floor@7" for a collision and "Shot~Gate@18" for a trigger; two
    // balls that meet write one entry each.
    struct Recorder : Component {
        std::vector<std::string>* out = nullptr;
        int* step = nullptr;
        void OnCollisionEnter(const Collision& c) override {
            out->push_back(GetGameObject().GetName() + "+" + c.gameObject->GetName() + "@" + std::to_string(*step));
        }
        void OnTriggerEnter(Collider& other) override {
            out->push_back(GetGameObject().GetName() + "~" + other.GetGameObject().GetName() + "@" +
                           std::to_string(*step));
        }
    };
    int step = 0;
    GameObject& floor = tw.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    for (int i = 0; i < 3; ++i) {
        GameObject& ball = tw.Create("Ball" + std::to_string(i));
        // Centres start at heights 1.0, 2.2 and 3.4, each 0.3 further along x. Neighbours are
        // about 1.24 apart, more than the 1.0 at which they touch, so no pair exists before the
        // fall.
        ball.GetTransform().SetPosition({0.3f * static_cast<float>(i), 1.0f + 1.2f * static_cast<float>(i), 0});
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& r = ball.AddComponent<Recorder>();
        r.out = &entered;
        r.step = &step;
    }
    GameObject& gate = tw.Create("Gate");
    gate.GetTransform().SetPosition({5, 1, 0});
    gate.AddComponent<BoxCollider>().SetTrigger(true);
    GameObject& shot = tw.Create("Shot");
    shot.GetTransform().SetPosition({5, 1, -6});
    shot.AddComponent<Rigidbody>().SetKinematic(true);
    shot.AddComponent<SphereCollider>().SetRadius(0.1f);
    auto& r = shot.AddComponent<Recorder>();
    r.out = &entered;
    r.step = &step;
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    // The loop uses the outer `step`, the one the recorders point at; declaring a new one here
    // would leave them reading a stale 0.
    for (step = 0; step < 120; ++step) {
        // Moves before simulating, so at step 18 the shot has made 19 moves and is at z = -0.3,
        // inside the gate that spans -0.5 to 0.5.
        shot.GetTransform().Translate({0, 0, 0.3f});
        physics.Simulate(0.02f);
    }
    return entered;
}
} // namespace

TEST(PhysicsSettingsFile, TheDeferredBroadphaseBeginsEveryPairAtTheSameStep) {
    const std::vector<std::string> immediate = EnterSteps(false);
    // Guards the comparison below: two empty lists would be equal too.
    EXPECT_GE(immediate.size(), 5u); // three balls on the floor or each other, and the shot
    // Compares the lists as they were written, so the order of callbacks within a step must match
    // as well as the step numbers.
    EXPECT_EQ(EnterSteps(true), immediate);
}
