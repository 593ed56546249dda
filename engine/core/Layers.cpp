/*
 * Maps layer names to indices and bit masks by a linear search over the fixed table of names.
 */
#include "engine/core/Layers.h"

namespace engine {

Layers::Layers() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < Count ? names[layer] : none;
}

void Layers::SetName(int layer, std::string_view name) {
    if (layer >= 0 && layer < Count) names[layer] = name;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list) const {
    uint32_t mask = 0;
    for (std::string_view n : list) {
        const int layer = NameToLayer(n);
        // "Default" and "UI" give bits 0 and 5, a mask of 33, under the names set at construction.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

} // namespace engine
