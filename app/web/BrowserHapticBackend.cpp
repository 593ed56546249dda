#include "app/web/BrowserHapticBackend.h"

#include "app/web/VibrationPattern.h"

#include <emscripten/emscripten.h>

// The steps are copied out of the wasm heap at once: vibrate keeps no reference to them.
// JavaScript inside: kept as written.
// clang-format off
EM_JS(int, GameVibrate, (const uint32_t* steps, int count), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return 0;
    const pattern = Array.from(HEAPU32.subarray(steps >> 2, (steps >> 2) + count));
    try {
        return navigator.vibrate(pattern) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace app {

bool BrowserHapticBackend::Play(engine::HapticPattern pattern) {
    const VibrationPattern p = VibrationFor(pattern);
    return GameVibrate(p.steps.data(), static_cast<int>(p.count)) != 0;
}

} // namespace app
