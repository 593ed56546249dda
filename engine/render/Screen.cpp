/*
 * Stores the drawing size, at least 1 x 1, so Aspect never divides by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
}

} // namespace engine
