#pragma once
// The five vibration patterns as navigator.vibrate takes them: alternating milliseconds of
// vibration and pause, starting with a vibration. Phones have one motor with no strength setting,
// so a pattern is its pulses' lengths and the gaps between them (the timing of the rumble version).
#include "engine/haptics/HapticPattern.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace app {

struct VibrationPattern {
    static constexpr std::size_t MaxSteps = 5;
    std::array<uint32_t, MaxSteps> steps{};
    std::size_t count = 0;
};

[[nodiscard]] VibrationPattern VibrationFor(engine::HapticPattern pattern);

} // namespace app
