#pragma once
// SFX: one row of the sound table, set in the content.
#include "game/services/AudioType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

struct SFX {
    /// A label for people reading the content; nothing reads it (rows are found by audioType).
    std::string name;
    AudioType audioType = AudioType::Success;
    /// Clip name: the file stem in content/sounds ("coin").
    std::string Clip;
};
BOOST_DESCRIBE_STRUCT(SFX, (), (name, audioType, Clip))

} // namespace game
