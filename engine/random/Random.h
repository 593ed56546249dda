#pragma once
// One seedable generator for the run: the same seed and the same input give the same run.
#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t value) {
        seed = value;
        engine.seed(value);
    }
    [[nodiscard]] uint64_t GetSeed() const { return seed; }

    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    /// A point inside the unit sphere, uniformly.
    glm::vec3 InsideUnitSphere();
    /// A seed drawn from the operating system, for runs without --seed.
    static uint64_t DrawSeed();

private:
    std::mt19937_64 engine;
    uint64_t seed = 1;
};

/// The current world's generator.
[[nodiscard]] Random& Rng();

} // namespace engine
