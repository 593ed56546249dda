// The gates' scenery: the debris of a knocked-off plank, the door that opens for the squad, and the
// shipped gate and debris templates.
#include "engine/content/ContentLibrary.h"
#include "tests/game/track/GateFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using game::PoolName;
using gatetest::GateTrack;

TEST(PlankFX, DebrisIsThrownBackShrinksAwayAndComesBackFromThePoolAsNew) {
    // The shipped debris replaces the plain object in the pool, since only it has the PlankFX
    // component and the pieces measured below.
    GateTrack t(gatetest::ReadGameFile("templates/track/PlankFX.json"));
    t.AddGate(); // debris pieces pass through each other from a gate's first frame on
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    GameObject* fx = t.pools->GetFromPool(PoolName::PlankFX, {0, 1, 0}, identity, 0);
    ASSERT_NE(fx, nullptr);
    auto& debris = *fx->GetComponent<game::PlankFX>();
    ASSERT_EQ(debris.parts.size(), 5u);
    ASSERT_EQ(debris.defaultPositions.size(), 5u);

    // The three waits follow one life of the debris: at 0.5 s it flies at full size, by 1.5 s it
    // has shrunk to nothing, and by 2.1 s it is inactive and back in the pool.
    t.tw.Advance(0.5f);
    for (const auto& part : debris.parts) {
        EXPECT_LT(part->GetTransform().Position().z, -0.1f); // pushed along -z
        EXPECT_GT(glm::length(part->AngularVelocity()), 0.1f);
        EXPECT_FLOAT_EQ(part->GetTransform().LocalScale().x, 1.0f);
    }
    t.tw.Advance(1.0f);
    for (const auto& part : debris.parts)
        EXPECT_NEAR(part->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    t.tw.Advance(0.6f);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(t.Out(PoolName::PlankFX), 0u);

    // Both instances out again: the used one is back at its resting poses, whole, and flies again.
    for (int n = 0; n < 2; ++n) {
        // The pool was made with two instances, so taking two brings back the used one whichever
        // is handed out first. They stand at x 10 and 20, well apart.
        GameObject* again =
            t.pools->GetFromPool(PoolName::PlankFX, {10.0f * static_cast<float>(n + 1), 1, 0}, identity, 0);
        auto& d = *again->GetComponent<game::PlankFX>();
        for (size_t i = 0; i < d.parts.size(); ++i) {
            Transform& p = d.parts[i]->GetTransform();
            // Compared exactly, since a reset should copy the stored position back rather than
            // move towards it.
            EXPECT_EQ(p.LocalPosition(), d.defaultPositions[i]);
            EXPECT_EQ(p.LocalScale(), glm::vec3(1.0f));
            EXPECT_NEAR(glm::angle(p.LocalRotation()), 0.0f, 1e-4f);
        }
    }
    // debris still refers to the first instance, now in use again, so this proves that a reused
    // one is pushed a second time. The limit is lower than before because only 0.3 s have passed,
    // not 0.5.
    t.tw.Advance(0.3f);
    for (const auto& part : debris.parts)
        EXPECT_LT(part->GetTransform().Position().z, -0.05f);
}

TEST(OpenTheGate, OnlyTheSquadSwingsBothWingsOpen) {
    GateTrack t;
    GameObject* door = t.tw.Instantiate(R"({"name": "Door", "transform": {"position": [0, 0, 10]},
        "components": [{"type": "OpenTheGate", "left": "Left", "right": "Right"},
                       {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [6, 3, 1]}],
        "children": [{"name": "Left"}, {"name": "Right"}]})");
    auto& doors = *door->GetComponent<game::OpenTheGate>();
    t.tw.Step();

    // The bullet rests inside the door's trigger for 0.6 s, the same wait that later shows the
    // wings fully open, so a swing it had started would be seen.
    t.bulletObject->GetTransform().SetPosition({0, 1, 10});
    t.bulletObject->SetActive(true);
    t.tw.Advance(0.6f);
    EXPECT_NEAR(glm::angle(doors.left->LocalRotation()), 0.0f, 1e-4f);
    t.bulletObject->SetActive(false);

    // The player is already at z 15, outside the trigger, when the wait begins, so the wings must
    // finish opening without it.
    t.RunThrough(0.0f, 10.0f);
    t.tw.Advance(0.6f);
    // The wings turn opposite ways. Angles are read from 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(doors.left->LocalEulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(doors.right->LocalEulerAngles().y, 270.0f, 0.01f);
}

TEST(GateContent, TheShippedGateIsWholeOnTheGateLayerAndTheDebrisPoolReady) {
    // A bare TestWorld on the game's own content folder is used, because GateTrack would bring its
    // small local templates and tuning instead.
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    (void)tw.GetWorld().Service<PhysicsWorld>(); // the project's layer names
    GameObject* go = tw.InstantiateTemplate("templates/track/Gate");
    GameObject* fx = tw.InstantiateTemplate("templates/track/PlankFX");
    ASSERT_NE(go, nullptr);
    ASSERT_NE(fx, nullptr);
    tw.Step();
    // Problems elsewhere in the content folder are passed over; only those of the track templates
    // fail this test.
    for (const auto& p : tw.Content().Problems())
        EXPECT_EQ(p.file.find("templates/track/"), std::string::npos) << p.ToString();
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Gate \""), 0);

    auto& gate = *go->GetComponent<game::Gate>();
    EXPECT_EQ(go->GetLayerName(), "Gate");
    // One missing reference fails the whole expression, and the message will not say which.
    EXPECT_TRUE(gate.slider && gate.root && gate.nameText && gate.valueText && gate.increaseText &&
                gate.icon && gate.gateCollider && gate.center && gate.upgradeAuraFX && gate.downgradeAuraFX &&
                gate.chains);
    EXPECT_EQ(gate.gateRenderers.size(), 2u);
    // Emptiness is checked before the loops, because a loop over an empty list would pass without
    // testing anything.
    EXPECT_FALSE(gate.planks.empty());
    EXPECT_FALSE(gate.bricks.empty());
    for (const auto& r : gate.gateRenderers)
        EXPECT_TRUE(r);
    for (const auto& p : gate.planks)
        EXPECT_TRUE(p);
    for (const auto& b : gate.bricks)
        EXPECT_TRUE(b);
    // These come from the shipped template and tuning, not from the fixture: a value of 1 reads
    // "+1" and takes the green material.
    EXPECT_EQ(gate.nameText->text, "RATE");
    EXPECT_EQ(gate.valueText->text, "+1");
    EXPECT_EQ(gatetest::MaterialOf(gate, 0), "GateGreen");

    auto& debris = *fx->GetComponent<game::PlankFX>();
    EXPECT_FALSE(debris.parts.empty());
    for (const auto& part : debris.parts)
        EXPECT_TRUE(part);
}
