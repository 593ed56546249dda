#pragma once
// The browser's key names (KeyboardEvent.code: "KeyA", "Digit5", "ArrowLeft") to the game's keys.
#include <string_view>

namespace engine {
enum class Key;
}

namespace app {

/// False for a key the game has no name for (the page then leaves it to the browser).
bool KeyFromBrowserCode(std::string_view code, engine::Key& out);

} // namespace app
