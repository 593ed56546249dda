#pragma once
// One seedable generator for the run: the same seed and the same input give the same run.
// The standard engine behind it lives in Random.cpp: <random> would cost every file that reads this.
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1);
    ~Random();
    /// A copy continues the same sequence from where the original is.
    Random(const Random& other);
    Random& operator=(const Random& other);

    void Seed(uint64_t value);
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
    struct Engine;
    Engine* engine; // owned
    uint64_t seed = 1;
};

/// The current world's generator.
[[nodiscard]] Random& Rng();

} // namespace engine
