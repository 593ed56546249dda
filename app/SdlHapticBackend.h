#pragma once
// Vibration on a game controller's rumble motors. Each pattern is a few timed pulses; Update sends
// the next pulse when it is due, so it must be called every frame.
#include "engine/haptics/HapticBackend.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct _SDL_GameController;

namespace app {

class SdlHapticBackend final : public engine::HapticBackend {
public:
    /// Starts SDL's controller support; without it every Play returns false.
    SdlHapticBackend();
    ~SdlHapticBackend() override;
    SdlHapticBackend(const SdlHapticBackend&) = delete;
    SdlHapticBackend& operator=(const SdlHapticBackend&) = delete;

    bool Play(engine::HapticPattern pattern) override;
    /// Sends pulses that are due; opens a controller that was plugged in.
    void Update();

private:
    struct Pulse {
        uint32_t atMs; // from the pattern's start
        uint16_t low;  // low-frequency motor, 0..65535
        uint16_t high; // high-frequency motor
        uint32_t lengthMs;
    };
    static constexpr std::size_t MaxPulses = 3;

    bool EnsureController();

    bool available = false;
    _SDL_GameController* controller = nullptr;
    std::array<Pulse, MaxPulses> pulses{};
    std::size_t pulseCount = 0;
    std::size_t nextPulse = 0;
    uint32_t startMs = 0;
};

} // namespace app
