#pragma once
// Renders a recipe into mono samples in -1..1.
#include "tools/soundmaker/Recipe.h"

#include <cstdint>
#include <vector>

namespace tools {

/// Sums the recipe's layers at `sampleRate`, then scales down if the sum would clip. `seed` drives
/// the noise, so the same recipe always gives the same file.
std::vector<float> Render(const Recipe& recipe, int sampleRate, uint32_t seed);

} // namespace tools
