#pragma once
// AnimPose: the few procedural offsets a clip can drive, so primitive models visibly run, shoot and fall.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// The channels a clip may animate; content names them "bob", "recoil", "fall", "lean".
enum class PoseChannel : uint8_t { Bob, Recoil, Fall, Lean, Count };

inline constexpr size_t PoseChannelCount = static_cast<size_t>(PoseChannel::Count);

/// The pose an Animator holds this frame, blended over its layers and transitions. A channel that no
/// playing clip animates reads 0.
struct AnimPose {
    /// Indexed by PoseChannel:
    ///   Bob    metres along the model's local +y (up).
    ///   Recoil metres along the model's local -z (kicked back, towards the squad's rear).
    ///   Fall   degrees about the model's local x axis (positive tips the model forward onto its face).
    ///   Lean   degrees about the model's local z axis (positive rolls it to its left).
    std::array<float, PoseChannelCount> channels{};

    [[nodiscard]] float Get(PoseChannel c) const { return channels[static_cast<size_t>(c)]; }
    void Set(PoseChannel c, float value) { channels[static_cast<size_t>(c)] = value; }
    [[nodiscard]] float Bob() const { return Get(PoseChannel::Bob); }
    [[nodiscard]] float Recoil() const { return Get(PoseChannel::Recoil); }
    [[nodiscard]] float Fall() const { return Get(PoseChannel::Fall); }
    [[nodiscard]] float Lean() const { return Get(PoseChannel::Lean); }
};

} // namespace engine
