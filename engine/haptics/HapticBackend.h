#pragma once
// HapticBackend: the device side of vibration. The app implements it with a game controller's rumble.
#include "engine/haptics/HapticPattern.h"

namespace engine {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    /// Plays the pattern on a device; false when no device can (the caller logs it instead).
    virtual bool Play(HapticPattern pattern) = 0;
};

} // namespace engine
