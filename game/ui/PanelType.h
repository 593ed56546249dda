#pragma once
// The kinds of full-screen panel the interface switches between, one per phase of a run. Content and
// the state dump write them by name.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class PanelType : int {
    Main,    ///< the main menu before the run, with the upgrade shop
    InGame,  ///< the run's panel: level label and ball counter
    Success, ///< a won run
    Fail,    ///< a lost run
    Year,    ///< a won run that passed an era gate
};

BOOST_DESCRIBE_ENUM(PanelType, Main, InGame, Success, Fail, Year)

/// "Main", "InGame", ...; "" outside the enumeration.
[[nodiscard]] std::string_view PanelTypeName(PanelType type);

} // namespace game
