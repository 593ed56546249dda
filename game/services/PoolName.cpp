#include "game/services/PoolName.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <string>

namespace game {

namespace {

// Built once so that messages and the dump never format names on the fly.
const std::array<std::string_view, PoolNameCount>& Names() {
    static const auto names = [] {
        std::array<std::string_view, PoolNameCount> out{};
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<PoolName>>(
            [&](auto d) { out[static_cast<size_t>(d.value)] = d.name; });
        return out;
    }();
    return names;
}

} // namespace

std::string_view PoolNameText(PoolName name) {
    const int index = static_cast<int>(name);
    if (index >= 0 && index < PoolNameCount) return Names()[static_cast<size_t>(index)];
    // Out-of-range values come only from bad content; keep their number readable in messages.
    static thread_local std::string number;
    number = std::to_string(index);
    return number;
}

} // namespace game
