/*
 * Translates GameEvent values to their names and back by walking the enumerators listed in
 * BOOST_DESCRIBE_ENUM, so a value missing from that list has no name and cannot be parsed.
 */
#include "game/core/GameEvent.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace game {

std::string_view GameEventName(GameEvent event) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameEvent>>([&](auto d) {
        if (d.value == event) name = d.name;
    });
    return name;
}

bool ParseGameEvent(std::string_view name, GameEvent& out) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameEvent>>([&](auto d) {
        // Exact, case-sensitive match; out stays untouched when nothing matches.
        if (!found && name == d.name) {
            out = d.value;
            found = true;
        }
    });
    return found;
}

} // namespace game
