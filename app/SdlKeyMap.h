#pragma once
// The window's keys as the game's: SDL key codes (what the key is labelled in the user's layout) to
// engine::Key. Keys the game has no name for are not mapped.
#include <cstdint>

namespace engine {
enum class Key : int;
}

namespace app {

/// The game's key for an SDL_Keycode; false (out untouched) for a key it has no name for.
[[nodiscard]] bool KeyFromSdl(int32_t keycode, engine::Key& out);

} // namespace app
