/*
 * Drives ParticleEmitter through enabling, stopping, clearing and gravity, and checks particle
 * counts, pool capacity and motion. MakeEmitter leaves its object inactive, so a test can finish
 * the settings before SetActive(true) brings the emitter to life. A count read straight after
 * activation, before the world is stepped, shows the burst alone.
 */
#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Returns the emitter and, through go, its object. The object is switched off before the component
// is added, or the emitter could start with its default settings.
ParticleEmitter& MakeEmitter(test::TestWorld& tw, GameObject*& go) {
    go = &tw.Create("FX");
    go->SetActive(false);
    auto& e = go->AddComponent<ParticleEmitter>();
    e.burstCount = 5;
    e.maxParticles = 8;
    e.startLifetime = 0.5f;
    return e;
}

TEST(ParticleEmitter, PlaysWhenEnabledAndStopsAndClearsWhenDisabled) {
    test::TestWorld tw;
    GameObject* go = nullptr;
    ParticleEmitter& fx = MakeEmitter(tw, go);
    EXPECT_EQ(fx.AliveCount(), 0);

    go->SetActive(true);
    EXPECT_TRUE(fx.IsEmitting());
    EXPECT_EQ(fx.AliveCount(), 5);

    go->SetActive(false);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.AliveCount(), 0);

    go->SetActive(true); // a pooled effect taken again plays again
    EXPECT_EQ(fx.AliveCount(), 5);
}

TEST(ParticleEmitter, PoolBoundsTheLiveParticlesAndTheyDieAfterTheirLifetime) {
    test::TestWorld tw;
    GameObject* go = nullptr;
    ParticleEmitter& fx = MakeEmitter(tw, go);
    // At 1000 a second, ten frames of 1/60 s ask for about 167 particles, far more than the pool
    // of 8.
    fx.rateOverTime = 1000.0f;
    fx.duration = 10.0f;
    go->SetActive(true);
    tw.Step(10);
    EXPECT_EQ(fx.AliveCount(), 8) << "emission past the pool is dropped";
    EXPECT_EQ(fx.Capacity(), 8);

    fx.Stop();
    // Longer than the 0.5 s lifetime, so even a particle born just before Stop has died.
    tw.Advance(0.6f);
    EXPECT_EQ(fx.AliveCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.Capacity(), 8) << "the pool is kept for the next play";
}

TEST(ParticleEmitter, PlayStopAndClearReachChildEmitters) {
    test::TestWorld tw;
    GameObject* go = nullptr;
    ParticleEmitter& parent = MakeEmitter(tw, go);
    parent.playOnEnable = false;
    GameObject& childGo = tw.Create("Sparks", &go->GetTransform());
    auto& child = childGo.AddComponent<ParticleEmitter>();
    child.playOnEnable = false;
    child.burstCount = 3;
    go->SetActive(true);

    parent.Play();
    EXPECT_EQ(child.AliveCount(), 3);
    // This form of Stop ends emission but keeps the three live particles, which Clear then
    // removes.
    parent.Stop(true, false);
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_EQ(child.AliveCount(), 3);
    parent.Clear();
    EXPECT_EQ(child.AliveCount(), 0);
}

TEST(ParticleEmitter, GravityPullsParticlesDown) {
    test::TestWorld tw;
    GameObject* go = nullptr;
    ParticleEmitter& fx = MakeEmitter(tw, go);
    // Without a start speed, gravity is what moves the particles.
    fx.startSpeed = 0.0f;
    fx.gravityModifier = 1.0f;
    go->SetActive(true);
    tw.Step(10);
    ASSERT_GT(fx.AliveCount(), 0);
    for (const Particle& p : fx.Particles())
        EXPECT_LT(p.position.y, -0.05f);
}

} // namespace
