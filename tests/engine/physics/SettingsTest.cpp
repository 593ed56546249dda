// The project's physics settings: layer names and the collision matrix.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PhysicsSettingsFile, TheProjectFileNamesTheGameLayersAndApplies) {
    test::TestWorld tw;
    PhysicsSettings settings;
    ASSERT_TRUE(settings.Load(std::string(GAME_SOURCE_DIR) + "/content/settings/Physics.json"));
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    physics.ApplySettings(settings);
    const Layers& layers = tw.GetWorld().GetLayers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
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

TEST(PhysicsSettingsFile, BadEntriesAreReportedWithTheirPlaceAndSkipped) {
    test::TestWorld tw;
    PhysicsSettings settings;
    ASSERT_TRUE(
        settings.Parse(R"({"layers": ["Default", 3, "Gate"], "ignoredPairs": [["Gate"], ["Gate", "Nope"]],
                                   "gravity": [0, -1]})",
                       "content/settings/Physics.json"));
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "content/settings/Physics.json: /layers/1"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "/ignoredPairs/0"), 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "/gravity"), 1);
    PhysicsWorld& physics = tw.GetWorld().Service<PhysicsWorld>();
    physics.ApplySettings(settings);
    EXPECT_EQ(tw.GetWorld().GetLayers().NameToLayer("Gate"), 2);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "unknown layer \"Nope\""), 1);
    EXPECT_EQ(physics.Gravity(), glm::vec3(0, -9.81f, 0));
    EXPECT_FALSE(settings.Parse("[1, 2]", "x.json"));
}
