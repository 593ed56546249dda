/*
 * Wraps a 64-bit Mersenne Twister that each draw advances, so the order of calls is part of what a
 * seed reproduces.
 */
#include "engine/random/Random.h"

#include "engine/core/World.h"

#include <glm/geometric.hpp>

#include <random>

namespace engine {

struct Random::Engine {
    std::mt19937_64 state;
};

Random::Random(uint64_t value) : engine(new Engine) {
    Seed(value);
}

Random::~Random() {
    delete engine;
}

// Copies the engine's state, not just the seed, so the copy doesn't restart the sequence.
Random::Random(const Random& other) : engine(new Engine(*other.engine)), seed(other.seed) {}

Random& Random::operator=(const Random& other) {
    *engine = *other.engine;
    seed = other.seed;
    return *this;
}

void Random::Seed(uint64_t value) {
    seed = value;
    engine->state.seed(value);
}

// Range(0, 3) gives 0, 1 or 2. Range(5, 5) gives 5 without drawing, so the sequence doesn't
// advance.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine->state);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // uniform_real_distribution is half-open; the closed end matters only for exact equality.
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(engine->state);
}

// Draws points in the enclosing cube until one lands in the sphere, about 52% of tries, so the
// number of draws varies.
glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

uint64_t Random::DrawSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

Random& Rng() {
    return World::Current()->GetRandom();
}

} // namespace engine
