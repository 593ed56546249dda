#pragma once
// The name of a described enumerator, for messages and the state dump.
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>

namespace game {

/// The enumerator's name; "" for a value that has none.
template <class E> [[nodiscard]] std::string_view EnumText(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (d.value == value) name = d.name;
    });
    return name;
}

} // namespace game
