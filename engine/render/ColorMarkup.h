#pragma once
// Colour markup in shown text: "<color=#RRGGBB>...</color>" (also #RRGGBBAA and a few names such as
// red, green, blue, yellow, white, black, orange). Tags nest. A tag that cannot be read, and a
// closing tag with nothing open, stay as literal text; an unclosed tag colours to the end.
#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bytes [begin, end) of the plain text, drawn in color.
struct TextRun {
    uint32_t begin = 0;
    uint32_t end = 0;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Writes the text without tags into `plain` and its coloured runs (in order, covering every byte,
/// neighbours of the same colour merged) into `runs`. Both are cleared first; reusing them across
/// calls avoids allocation.
void ParseColorMarkup(std::string_view source, const Color& baseColor, std::string& plain,
                      std::vector<TextRun>& runs);

/// "#RRGGBB", "#RRGGBBAA" or a colour name; false (out unchanged) when it is neither.
bool ParseMarkupColor(std::string_view value, Color& out);

} // namespace engine
