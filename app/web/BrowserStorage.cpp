#include "app/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

// JavaScript inside: kept as written.
// clang-format off
EM_JS(void, GameSyncDataFolder, (), {
    if (typeof Module.gameSyncData === "function") Module.gameSyncData();
});
// clang-format on

namespace app {

void FlushBrowserStorage() {
    GameSyncDataFolder();
}

} // namespace app
