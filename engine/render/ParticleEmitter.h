#pragma once
// ParticleEmitter: a burst and a steady rate of particles, simulated in a fixed pool (maxParticles,
// contiguous; emission beyond it is dropped). Plays when its object is enabled (playOnEnable) and
// stops and clears when disabled, so pooled effects replay each time they are taken. Its pool is
// allocated when the emitter is built, for up to DefaultMaxParticles, so that showing a pooled effect
// (its Awake, and every Play) allocates nothing; a larger maxParticles grows it once, at Awake.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Particle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class EmitterShape { Sphere, Cone };
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Cone)

class ParticleEmitter : public Component {
public:
    /// The pool held from construction on.
    static constexpr int DefaultMaxParticles = 100;

    ParticleEmitter();

    bool playOnEnable = true;
    /// Restart the cycle (and its burst) every `duration` seconds while playing.
    bool looping = false;
    /// Seconds of one emission cycle.
    float duration = 1.0f;
    /// Particles per second while emitting.
    float rateOverTime = 0.0f;
    /// Particles emitted at once at the start of each cycle.
    int burstCount = 10;
    /// Size of the pool; the most particles alive at once.
    int maxParticles = DefaultMaxParticles;
    /// Seconds a particle lives.
    float startLifetime = 1.0f;
    /// World units per second, along the shape's direction.
    float startSpeed = 5.0f;
    /// World units at birth; multiplied by endSizeMultiplier towards the end of its life.
    float startSize = 0.3f;
    float endSizeMultiplier = 1.0f;
    /// Colour over life, from birth to death.
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Multiplies 9.81 m/s^2 downwards.
    float gravityModifier = 0.0f;
    /// Sphere: out in every direction. Cone: along the object's +z, spread by shapeAngle degrees.
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25.0f;
    /// Particles start within this distance of the object.
    float shapeRadius = 0.0f;
    /// World-space particles stay behind when the object moves; local ones move with it.
    bool worldSpace = true;

    BOOST_DESCRIBE_CLASS(ParticleEmitter, (Component),
                         (playOnEnable, looping, duration, rateOverTime, burstCount, maxParticles,
                          startLifetime, startSpeed, startSize, endSizeMultiplier, startColor, endColor,
                          gravityModifier, shape, shapeAngle, shapeRadius, worldSpace),
                         (), ())

    /// Starts a cycle from its beginning (a playing emitter restarts); with children, their emitters too.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles fade out unless clear is asked.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (beyond the pool: dropped).
    void Emit(int count);

    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// Emitting, or particles still alive.
    [[nodiscard]] bool IsPlaying() const { return emitting || alive > 0; }
    [[nodiscard]] int AliveCount() const { return alive; }
    [[nodiscard]] int Capacity() const { return static_cast<int>(pool.size()); }
    /// The live particles (valid until the next update or emit).
    [[nodiscard]] std::span<const Particle> Particles() const {
        return {pool.data(), static_cast<size_t>(alive)};
    }

    /// Advances the simulation; Update calls it with the frame's game delta.
    void Simulate(float deltaTime);

    int listSlot = -1; // RenderRegistry's

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnsurePool();
    [[nodiscard]] float NextRandom();

    std::vector<Particle> pool;
    int alive = 0;
    bool emitting = false;
    float cycleTime = 0.0f;
    float rateCarry = 0.0f;
    uint32_t rng = 0x9e3779b9u;
};

} // namespace engine
