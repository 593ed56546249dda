#pragma once
// Key: the keyboard keys the game can ask about, by the name written on them. Scripts and content
// write them by these names ("S", "Space", "Digit1"). The reflection macro takes at most 52 names,
// which bounds the list.
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>

namespace engine {

enum class Key : int {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down, F1, F2, F3, F4
    // clang-format on
};

BOOST_DESCRIBE_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
                    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Space, Enter,
                    Escape, Tab, Backspace, Left, Right, Up, Down, F1, F2, F3, F4)

// The values run from 0 without gaps, so the count is the number of described names.
inline constexpr int KeyCount =
    static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<Key>>::value);

/// The key's name ("S"); "" when out of range.
[[nodiscard]] std::string_view KeyName(Key key);
/// Parses a key name, letters in either case ("s" is S); false when it names no key.
[[nodiscard]] bool ParseKey(std::string_view name, Key& out);

} // namespace engine
