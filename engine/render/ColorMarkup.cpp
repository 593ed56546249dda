/*
 * Turns tagged text into plain bytes plus colour runs in one pass from left to right. Opening tags
 * push a colour on a small fixed stack and closing tags pop it, while the text between them is
 * appended in the colour on top. ParseMarkupColor decides whether an opening tag's value is
 * readable, and whatever is refused falls through to literal text.
 */
#include "engine/render/ColorMarkup.h"

#include <array>
#include <utility>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only, independent of locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";
constexpr size_t MaxDepth = 16;

} // namespace

bool ParseMarkupColor(std::string_view value, Color& out) {
    // Strips one matching pair of quotes. The size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and stays so for six digits: "#FF8000" gives 1, 128 / 255 = 0.502, 0,
        // 1.
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        // Written only once every digit has been read, so a bad digit leaves out untouched.
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    static constexpr std::array<std::pair<std::string_view, Color>, 10> names = {{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    for (const auto& [name, color] : names)
        if (EqualsNoCase(value, name)) {
            out = color;
            return true;
        }
    return false;
}

// With a white base, "a<color=red>b</color>c" gives "abc" and the runs [0,1) white, [1,2) red,
// [2,3) white. The source must not view plain's own storage, which is cleared before reading.
void ParseColorMarkup(std::string_view source, const Color& baseColor, std::string& plain,
                      std::vector<TextRun>& runs) {
    plain.clear();
    runs.clear();
    std::array<Color, MaxDepth> stack;
    size_t depth = 0;
    // The base colour is not on the stack; depth 0 stands for it.
    auto current = [&] { return depth == 0 ? baseColor : stack[depth - 1]; };
    auto append = [&](std::string_view bytes) {
        if (bytes.empty()) return;
        const auto begin = static_cast<uint32_t>(plain.size());
        plain.append(bytes);
        const Color c = current();
        // Text can arrive in pieces: "a<b" is appended as "a", "<" and "b", and merging makes it
        // one run.
        if (!runs.empty() && runs.back().end == begin && runs.back().color == c)
            runs.back().end = static_cast<uint32_t>(plain.size());
        else
            runs.push_back({begin, static_cast<uint32_t>(plain.size()), c});
    };

    size_t i = 0;
    while (i < source.size()) {
        const size_t lt = source.find('<', i);
        if (lt == std::string_view::npos) {
            append(source.substr(i));
            break;
        }
        append(source.substr(i, lt - i));
        const std::string_view rest = source.substr(lt);
        if (rest.starts_with(CloseTag)) {
            if (depth > 0) {
                --depth;
                i = lt + CloseTag.size();
                continue;
            }
        } else if (rest.starts_with(OpenPrefix)) {
            const size_t gt = rest.find('>');
            Color c;
            // An opening tag met with MaxDepth colours already on the stack stays as text.
            if (gt != std::string_view::npos && depth < MaxDepth &&
                ParseMarkupColor(rest.substr(OpenPrefix.size(), gt - OpenPrefix.size()), c)) {
                stack[depth++] = c;
                // gt counts from the '<', not from the start of source.
                i = lt + gt + 1;
                continue;
            }
        }
        // Not a tag we read: the '<' is text.
        append(source.substr(lt, 1));
        // Steps past the '<' alone, so a real tag right behind it is still found: "<<color=red>x"
        // shows "<x" with a red x.
        i = lt + 1;
    }
}

} // namespace engine
