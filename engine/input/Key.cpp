#include "engine/input/Key.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cctype>

namespace engine {

std::string_view KeyName(Key key) {
    return boost::describe::enum_to_string(key, "");
}

bool ParseKey(std::string_view text, Key& out) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto d) {
        if (found) return;
        const std::string_view name = d.name;
        if (name.size() != text.size()) return;
        // A single letter may be written in either case; longer names are written as they stand.
        const bool same =
            name.size() == 1 ? std::toupper(static_cast<unsigned char>(text[0])) == name[0] : name == text;
        if (same) {
            out = d.value;
            found = true;
        }
    });
    return found;
}

} // namespace engine
