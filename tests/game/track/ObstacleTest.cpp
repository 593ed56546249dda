// Traps lose a part per hit and vanish with the last; the red flash of a push-back.
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Obstacle;
using tracktest::Track;

namespace {

// The parts are listed in the same order as the children, so the string from Shown loses its names
// from the front as hits land.
const char* ThreePartTrap = R"({"name": "Trap", "tag": "Obstacle",
  "components": [{"type": "BoxCollider", "isTrigger": true},
                 {"type": "Obstacle", "trapParts": ["P0", "P1", "P2"]}],
  "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}]})";

// Reads each part's own active flag, in child order, so it can still tell which parts were taken
// once the trap itself is inactive.
std::string Shown(const GameObject& trap) {
    std::string shown;
    for (Transform* part : trap.GetTransform().Children())
        if (part->GetGameObject().ActiveSelf()) shown += part->GetGameObject().GetName();
    return shown;
}

} // namespace

TEST(Obstacle, EachHitTakesTheNextPartAndTheLastTakesTheWholeTrap) {
    Track f;
    GameObject& trap = f.Place(ThreePartTrap, 20.0f);
    Obstacle* obstacle = trap.GetComponent<Obstacle>();

    obstacle->ObstacleHit();
    EXPECT_EQ(Shown(trap), "P1P2");
    GameObject* fx = f.Taken("TrapFX");
    ASSERT_NE(fx, nullptr);
    // The effect appears 1.5 units above the trap's own position.
    EXPECT_EQ(fx->GetTransform().Position(), glm::vec3(0.0f, 1.5f, 20.0f));
    EXPECT_TRUE(trap.ActiveSelf());

    obstacle->ObstacleHit();
    EXPECT_EQ(Shown(trap), "P2");
    EXPECT_TRUE(trap.ActiveSelf());

    obstacle->ObstacleHit();
    EXPECT_EQ(Shown(trap), "");
    EXPECT_FALSE(trap.ActiveSelf());
    EXPECT_FALSE(trap.GetComponent<Collider>()->IsEnabled());
}

TEST(Obstacle, ATrapWithoutPartsGoesAtTheFirstHitAndSaysWhy) {
    Track f;
    // This trap has neither parts nor a collider, so the hit has to cope with both being absent.
    GameObject& trap = f.Place(R"({"name": "Bare", "components": [{"type": "Obstacle"}]})", 20.0f);
    trap.GetComponent<Obstacle>()->ObstacleHit();
    EXPECT_FALSE(trap.ActiveSelf());
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "Obstacle 'Bare': trapParts is empty"), 1);
}

TEST(Obstacle, ABodyTaggedPlayerIsOnlyNotedTheHitComesFromTheSquad) {
    Track f;
    GameObject& trap = f.Place(ThreePartTrap, 20.0f);
    GameObject& runner = f.tw.Create("Runner");
    runner.SetTag("Player");
    // Stands the runner right on the trap so that their volumes overlap once settled.
    runner.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    runner.AddComponent<BoxCollider>().isTrigger = true;
    runner.AddComponent<Rigidbody>().isKinematic = true;
    f.Settle();
    int noted = 0;
    for (const LogLine& line : f.tw.Logs().Lines())
        noted += line.level == LogLevel::Info && line.text.starts_with("Test") ? 1 : 0;
    EXPECT_EQ(noted, 1);
    // Still at the first part: the contact was logged but took nothing from the trap.
    EXPECT_EQ(trap.GetComponent<Obstacle>()->PartIndex(), 0);
}

// Red at 150/255 and back to clear, 8 colour units a second each way: 0.0735 s up, as long down.
TEST(ObstacleHitHandler, FlashesTranslucentRedAndFadesBackToClear) {
    Track f;
    f.flash->OnObstacleHit();
    float peak = 0.0f;
    // Six steps of 1/60 s make 0.1 s, past the top at 0.0735 s but before the fade ends at 0.147
    // s. The top falls between the fourth and fifth steps, so the peak matches this closely only
    // if the tween lands exactly on its end value before fading.
    for (int i = 0; i < 6; ++i) {
        f.tw.Step();
        peak = std::max(peak, f.flashImage->color.a);
    }
    EXPECT_NEAR(peak, 150.0f / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(f.flashImage->color.r, 1.0f);
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.flashImage->color.a, 0.0f);
    EXPECT_FALSE(f.flash->Flashing());
}

TEST(ObstacleHitHandler, AHitDuringAFlashLandsItAndFlashesAgainWithOneTweenOnTheColour) {
    Track f;
    f.flash->OnObstacleHit();
    // Two steps at 8 a second bring alpha to about 0.27, inside the bounds asserted below and well
    // short of the 0.588 peak.
    f.tw.Step(2); // on the way up
    const float rising = f.flashImage->color.a;
    ASSERT_GT(rising, 0.0f);
    ASSERT_LT(rising, 0.5f);
    f.flash->OnObstacleHit();
    // Read without a step in between, so the second hit itself must finish the old flash at once.
    EXPECT_FLOAT_EQ(f.flashImage->color.a, 0.0f); // the old flash landed, fade included
    float peak = 0.0f;
    for (int i = 0; i < 6; ++i) {
        f.tw.Step();
        peak = std::max(peak, f.flashImage->color.a);
    }
    // Reaching the full peak again shows that the second flash ran its own course from clear.
    EXPECT_NEAR(peak, 150.0f / 255.0f, 1e-4f);
    // With the six steps this makes 0.3 s, about twice the length of one flash.
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(f.flashImage->color.a, 0.0f);
    EXPECT_FALSE(f.flash->Flashing());
}
