#include "engine/render/ParticleEmitter.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleEmitter)

namespace {
constexpr float Gravity = 9.81f;

// The emitters of the object and its descendants, inactive ones too, walked in place: an effect is
// played each time it is taken from its pool, so gathering them into a list would allocate each time.
template <class Fn> void ForEachEmitterIn(const GameObject& go, Fn& fn) {
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component& c = go.ComponentAt(i);
        if (c.IsDestroying()) continue;
        if (auto* e = dynamic_cast<ParticleEmitter*>(&c)) fn(*e);
    }
    for (Transform* child : go.GetTransform().Children())
        ForEachEmitterIn(child->GetGameObject(), fn);
}

template <class Fn> void ForEachEmitter(ParticleEmitter& root, bool withChildren, Fn fn) {
    if (withChildren)
        ForEachEmitterIn(root.GetGameObject(), fn);
    else
        fn(root);
}
} // namespace

ParticleEmitter::ParticleEmitter() {
    // Sized when the instance is built (a pool fills at load), not when it is first shown: a pool of
    // up to DefaultMaxParticles then only changes its size within what it holds.
    pool.reserve(static_cast<size_t>(DefaultMaxParticles));
}

void ParticleEmitter::Awake() {
    // A per-emitter generator keeps effects from drawing on the game's seeded sequence.
    rng ^= GetGameObject().Id().index * 2654435761u;
    EnsurePool();
}

void ParticleEmitter::EnsurePool() {
    const size_t wanted = static_cast<size_t>(std::max(maxParticles, 0));
    if (pool.size() != wanted) {
        pool.resize(wanted);
        alive = std::min(alive, static_cast<int>(wanted));
    }
}

float ParticleEmitter::NextRandom() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng & 0xffffff) / static_cast<float>(0xffffff);
}

void ParticleEmitter::OnEnable() {
    GetWorld().Service<RenderRegistry>().particleEmitters.Add(*this);
    if (playOnEnable) Play(false);
}

void ParticleEmitter::OnDisable() {
    GetWorld().Service<RenderRegistry>().particleEmitters.Remove(*this);
    emitting = false;
    alive = 0;
}

void ParticleEmitter::Play(bool withChildren) {
    ForEachEmitter(*this, withChildren, [](ParticleEmitter& e) {
        e.EnsurePool();
        e.emitting = true;
        e.cycleTime = 0.0f;
        e.rateCarry = 0.0f;
        e.Emit(e.burstCount);
    });
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    ForEachEmitter(*this, withChildren, [clear](ParticleEmitter& e) {
        e.emitting = false;
        if (clear) e.alive = 0;
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForEachEmitter(*this, withChildren, [](ParticleEmitter& e) { e.alive = 0; });
}

void ParticleEmitter::Emit(int count) {
    EnsurePool();
    const Transform& t = GetTransform();
    const glm::vec3 origin = worldSpace ? t.Position() : glm::vec3(0.0f);
    const float spread = glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && alive < static_cast<int>(pool.size()); ++i) {
        glm::vec3 dir;
        if (shape == EmitterShape::Sphere) {
            const float z = NextRandom() * 2.0f - 1.0f;
            const float a = NextRandom() * glm::two_pi<float>();
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
        } else {
            const float polar = NextRandom() * spread;
            const float a = NextRandom() * glm::two_pi<float>();
            dir = {std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), std::cos(polar)};
        }
        if (worldSpace) dir = t.TransformDirection(dir);
        Particle& p = pool[static_cast<size_t>(alive++)];
        p.position = origin + dir * (shapeRadius * NextRandom());
        p.velocity = dir * startSpeed;
        p.age = 0.0f;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
    }
}

void ParticleEmitter::Update() {
    Simulate(GetWorld().Clock().deltaTime);
}

void ParticleEmitter::Simulate(float dt) {
    if (!emitting && alive == 0) return;
    if (emitting) {
        cycleTime += dt;
        if (cycleTime >= duration) {
            if (looping && duration > 0.0f) {
                cycleTime = std::fmod(cycleTime, duration);
                Emit(burstCount);
            } else {
                emitting = false;
            }
        }
        if (emitting && rateOverTime > 0.0f) {
            rateCarry += rateOverTime * dt;
            const int n = static_cast<int>(rateCarry);
            rateCarry -= static_cast<float>(n);
            Emit(n);
        }
    }
    const glm::vec3 gravity{0.0f, -Gravity * gravityModifier * dt, 0.0f};
    for (int i = 0; i < alive;) {
        Particle& p = pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Dead particles swap with the last live one, keeping the live ones packed at the front.
            p = pool[static_cast<size_t>(--alive)];
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }
}

} // namespace engine
