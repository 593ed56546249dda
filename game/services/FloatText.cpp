#include "game/services/FloatText.h"

#include <charconv>

namespace game {

void AppendFloatText(std::string& out, float value) {
    // Fixed notation keeps prices such as 10000000 whole instead of "1e+07"; the largest float has
    // 39 digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

std::string FloatText(float value) {
    std::string out;
    AppendFloatText(out, value);
    return out;
}

} // namespace game
