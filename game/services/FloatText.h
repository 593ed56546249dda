#pragma once
// The text form of a float that labels show: the shortest digits that read back as the same float,
// never an exponent, '.' as the decimal point ("12", "2.5", "-4", "150").
#include <string>

namespace game {

/// Appends the text of `value` to `out` (keeps out's capacity, so refreshing a label need not allocate).
void AppendFloatText(std::string& out, float value);
[[nodiscard]] std::string FloatText(float value);

} // namespace game
