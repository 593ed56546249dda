// The browser's key names reach the game as the desktop's keys do.
#include "app/web/BrowserKeyMap.h"
#include "engine/input/Key.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Key;

// The mapping is many-to-one: Enter and NumpadEnter both give Key::Enter. The letter and digit
// rows pick the ends of each range, where an off-by-one would show.
TEST(BrowserKeyMap, NamesTheGameKnowsMapToTheirKeys) {
    struct Case {
        const char* code;
        Key key;
    };
    const Case cases[] = {
        {"KeyA", Key::A},
        {"KeyZ", Key::Z},
        {"KeyM", Key::M},
        {"Digit0", Key::Digit0},
        {"Digit9", Key::Digit9},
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
        {"F4", Key::F4},
    };
    for (const Case& c : cases) {
        Key key{};
        EXPECT_TRUE(app::KeyFromBrowserCode(c.code, key)) << c.code;
        EXPECT_EQ(key, c.key) << c.code;
    }
}

// Besides unmapped keys, the list holds near misses of the accepted patterns: a prefix alone (Key,
// Digit), one character too many (KeyAB, Digit10), the wrong kind of character (Key1, DigitA) and
// the wrong case (Keya, space).
TEST(BrowserKeyMap, OtherNamesAreLeftToTheBrowser) {
    // F5 reloads the page and F12 opens its tools: the game must not take them.
    for (const char* code : {"", "Key", "KeyAB", "Keya", "Key1", "Digit", "Digit10", "DigitA", "ShiftLeft",
                             "F5", "F12", "Numpad1", "a", "space"}) {
        Key key = Key::Tab;
        EXPECT_FALSE(app::KeyFromBrowserCode(code, key)) << '"' << code << '"';
    }
}

TEST(BrowserKeyMap, EveryKeyOfTheGameHasABrowserName) {
    // A key added to the game but not here could be pressed on the desktop only.
    const std::string candidates[] = {"Space",     "Enter",      "Escape",  "Tab",       "Backspace",
                                      "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "F1",
                                      "F2",        "F3",         "F4"};
    // mp_for_each calls the lambda once per described enumerator, with d.value as the key and
    // d.name as its spelling, so a newly described key is checked without editing this test. Each
    // key is searched for in reverse: candidate names are tried until one maps to it.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto d) {
        bool found = false;
        // The !found condition ends the loop at the first hit; otherwise the next letter's
        // assignment would overwrite it. For Key::B, KeyA is accepted but gives another key, so
        // found stays false until KeyB.
        for (char c = 'A'; c <= 'Z' && !found; ++c) {
            Key key{};
            found = app::KeyFromBrowserCode(std::string("Key") + c, key) && key == d.value;
        }
        for (char c = '0'; c <= '9' && !found; ++c) {
            Key key{};
            found = app::KeyFromBrowserCode(std::string("Digit") + c, key) && key == d.value;
        }
        for (const std::string& code : candidates) {
            Key key{};
            // Names outside the letter and digit ranges can't be generated, so a key reached only
            // by a new name of that sort needs the name added to candidates. The guard keeps an
            // earlier hit.
            if (!found) found = app::KeyFromBrowserCode(code, key) && key == d.value;
        }
        EXPECT_TRUE(found) << d.name << " has no browser key name";
    });
}

} // namespace
