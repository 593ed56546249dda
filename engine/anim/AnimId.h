#pragma once
// AnimId: a parameter, state or event name hashed once, for hot paths.
#include <cstdint>
#include <string_view>

namespace engine {

/// A name hashed with 32-bit FNV-1a. Make it once and keep it:
///   static constexpr AnimId rate{"Rate"};  animator.SetFloat(rate, 1.5f);
/// A controller refuses two of its names that hash alike, so within one controller an id names one
/// parameter, one state per layer and one event.
struct AnimId {
    uint32_t value = 0;

    constexpr AnimId() = default;
    constexpr explicit AnimId(std::string_view name) : value(Hash(name)) {}

    [[nodiscard]] static constexpr uint32_t Hash(std::string_view name) {
        uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return h;
    }
    friend constexpr bool operator==(AnimId, AnimId) = default;
};

} // namespace engine
