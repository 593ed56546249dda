/*
 * Remembers the last text, base colour and markup flag, and rebuilds when one of them differs.
 * Without markup, non-empty text becomes a single run in the base colour.
 */
#include "engine/render/FormattedText.h"

namespace engine {

void FormattedText::Update(std::string_view text, const Color& baseColor, bool useMarkup) {
    if (parsed && text == source && baseColor == base && useMarkup == markup) return;
    parsed = true;
    source.assign(text);
    base = baseColor;
    markup = useMarkup;
    if (useMarkup) {
        ParseColorMarkup(text, baseColor, plain, runs);
    } else {
        plain.assign(text);
        runs.clear();
        if (!plain.empty()) runs.push_back({0, static_cast<uint32_t>(plain.size()), baseColor});
    }
}

} // namespace engine
