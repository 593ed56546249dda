#pragma once
// The 32 named physics and rendering layers. "Default" is layer 0.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    Layers();

    /// Index of the named layer, or -1.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    /// Name of the layer, "" for an unnamed or out-of-range index.
    [[nodiscard]] const std::string& LayerToName(int layer) const;
    /// Names a layer (content's project settings do this at start).
    void SetName(int layer, std::string_view name);
    /// Mask with a bit for each named layer; unknown names add nothing.
    [[nodiscard]] uint32_t GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, Count> names;
};

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;

} // namespace engine
