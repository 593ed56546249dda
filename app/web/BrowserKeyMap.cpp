/*
 * Turns a browser key code into the game's key: letters and digits by arithmetic, the others by a
 * search through a small table.
 */
#include "app/web/BrowserKeyMap.h"

#include "engine/input/Key.h"

namespace app {

bool KeyFromBrowserCode(std::string_view code, engine::Key& out) {
    using engine::Key;
    // Physical key names, so the letters stay where they are on any keyboard layout.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        // Relies on A to Z being consecutive in Key: "KeyC" becomes Key::A + 2.
        out = static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
        return true;
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        // Digit0 to Digit9 must be consecutive as well.
        out = static_cast<Key>(static_cast<int>(Key::Digit0) + (code[5] - '0'));
        return true;
    }
    struct Named {
        std::string_view code;
        Key key;
    };
    static constexpr Named named[] = {
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},
        {"Escape", Key::Escape},
        {"Tab", Key::Tab},
        {"Backspace", Key::Backspace},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"F1", Key::F1},
        {"F2", Key::F2},
        {"F3", Key::F3},
        {"F4", Key::F4},
    };
    for (const Named& n : named)
        if (n.code == code) {
            out = n.key;
            return true;
        }
    // out keeps its old value here, so the caller has to check the result before using it.
    return false;
}

} // namespace app
