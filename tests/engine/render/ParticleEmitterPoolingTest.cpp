// Pooled effects are shown over and over in play: showing one, for the first time or again, and
// replaying it with its children must not allocate; the pool each emitter holds is made with it.
#include "engine/render/Render.h"
#include "tests/engine/HeapAllocations.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An effect as a pool holds it: built switched off, a burst on the root and sparks on a child.
constexpr const char* EffectJson = R"({"name": "Fx", "active": false,
    "components": [{"type": "ParticleEmitter", "burstCount": 10, "maxParticles": 24, "startLifetime": 0.5}],
    "children": [{"name": "Sparks", "components": [
        {"type": "ParticleEmitter", "burstCount": 30, "maxParticles": 60, "startLifetime": 0.5}]}]})";

ParticleEmitter& Sparks(GameObject& fx) {
    return *fx.GetTransform().Find("Sparks")->GetGameObject().GetComponent<ParticleEmitter>();
}

void ShowPlayHide(test::TestWorld& tw, GameObject& fx) {
    fx.SetActive(true);
    tw.Step(2);
    fx.GetComponent<ParticleEmitter>()->Play(true);
    tw.Step(2);
    fx.SetActive(false);
}

} // namespace

TEST(ParticleEmitterPooling, ShowingAPooledEffectFirstAndAgainAllocatesNothing) {
    test::TestWorld tw;
    GameObject* fresh = tw.Instantiate(EffectJson);
    ASSERT_NE(fresh, nullptr);
    // The world's own lists (of components to start, to update) grow while the first effects show.
    for (int i = 0; i < 2; ++i)
        ShowPlayHide(tw, *tw.Instantiate(EffectJson));

    const uint64_t made = test::AllocationsIn([&] {
        ShowPlayHide(tw, *fresh); // its first show: Awake sizes the pools
        ShowPlayHide(tw, *fresh);
    });
    EXPECT_EQ(made, 0u);

    fresh->SetActive(true);
    EXPECT_EQ(fresh->GetComponent<ParticleEmitter>()->Capacity(), 24);
    EXPECT_EQ(Sparks(*fresh).Capacity(), 60);
    EXPECT_EQ(Sparks(*fresh).AliveCount(), 30);
}

TEST(ParticleEmitterPooling, APoolLargerThanTheDefaultStillHoldsAllItsParticles) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Big");
    go.SetActive(false);
    auto& fx = go.AddComponent<ParticleEmitter>();
    fx.maxParticles = ParticleEmitter::DefaultMaxParticles + 50;
    fx.burstCount = 1000;
    go.SetActive(true);
    EXPECT_EQ(fx.Capacity(), ParticleEmitter::DefaultMaxParticles + 50);
    EXPECT_EQ(fx.AliveCount(), ParticleEmitter::DefaultMaxParticles + 50);
}
