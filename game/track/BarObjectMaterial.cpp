/*
 * Looks a material up by clamped index; the empty check keeps the clamp's bounds ordered.
 */
#include "game/track/BarObjectMaterial.h"

#include <algorithm>

namespace game {

engine::Material* BarObjectMaterial::GetMaterial(int32_t index) const {
    if (materials.empty()) return nullptr;
    return materials[static_cast<size_t>(std::clamp(index, 0, GetLenght() - 1))];
}

} // namespace game
