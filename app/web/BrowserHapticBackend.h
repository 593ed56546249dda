#pragma once
// Vibration through navigator.vibrate, where the browser has it (phones' Chrome and Firefox). A
// browser without it, or a page the player has not touched yet, plays nothing and says false.
#include "engine/haptics/HapticBackend.h"

namespace app {

class BrowserHapticBackend final : public engine::HapticBackend {
public:
    bool Play(engine::HapticPattern pattern) override;
    /// The browser times the pattern's pulses itself.
    void Update() {}
};

} // namespace app
