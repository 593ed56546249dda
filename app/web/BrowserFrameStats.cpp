#include "app/web/BrowserFrameStats.h"

#include <emscripten/emscripten.h>

// JavaScript inside: kept as written.
// clang-format off
EM_JS(void, GameCountFrame, (double milliseconds), {
    var stats = Module.gameFrameStats || (Module.gameFrameStats = {count : 0, totalMs : 0});
    stats.count += 1;
    stats.totalMs += milliseconds;
});
// clang-format on

namespace app {

void CountBrowserFrame(double milliseconds) {
    GameCountFrame(milliseconds);
}

} // namespace app
