#pragma once
// Paints a recipe into 8-bit RGBA pixels, rows top first.
#include "tools/imagemaker/Recipe.h"

#include <cstdint>
#include <vector>

namespace tools {

/// Each pixel is sampled 4 x 4 times, so edges come out smooth; the same recipe always gives the same
/// bytes.
std::vector<uint8_t> Paint(const ImageRecipe& recipe);

} // namespace tools
