/*
 * Translates an SDL key code to the game's key, by offset for letters and digits and by a small
 * table for the rest.
 */
#include "app/SdlKeyMap.h"

#include "engine/input/Key.h"

#include <SDL.h>

namespace app {

bool KeyFromSdl(int32_t keycode, engine::Key& out) {
    using engine::Key;
    // Letters and digits are their ASCII characters in SDL, and run without gaps in Key.
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        // SDLK_c is 99 and SDLK_a is 97, so the result is Key::A + 2. Reordering the letters in
        // Key would break this, and the same goes for the digits.
        out = static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
        return true;
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        out = static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
        return true;
    }
    struct Named {
        SDL_Keycode sdl;
        Key key;
    };
    // Several SDL codes may share one key, as the two Enter keys do.
    static constexpr Named named[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_F1, Key::F1},        {SDLK_F2, Key::F2},
        {SDLK_F3, Key::F3},         {SDLK_F4, Key::F4},
    };
    for (const Named& n : named)
        if (n.sdl == keycode) {
            out = n.key;
            return true;
        }
    // Not found: out has not been written.
    return false;
}

} // namespace app
