#pragma once
// LabelStyle: the look of a label the game draws itself (no text label in the content): its font
// size in pixels, weight and colour.
#include "engine/core/Color.h"

#include <boost/describe/class.hpp>

namespace game {

struct LabelStyle {
    float fontSize = 16.0f;
    bool bold = false;
    engine::Color textColor = engine::Color::White();
};
BOOST_DESCRIBE_STRUCT(LabelStyle, (), (fontSize, bold, textColor))

} // namespace game
