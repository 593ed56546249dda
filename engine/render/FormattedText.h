#pragma once
// FormattedText: the parsed form of a text field (plain bytes and coloured runs), parsed again only
// when the source or the base colour changed. Shared by 3D text and interface text.
#include "engine/core/Color.h"
#include "engine/render/ColorMarkup.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FormattedText {
public:
    /// Brings the parse up to date; cheap when nothing changed (one comparison).
    void Update(std::string_view source, const Color& baseColor, bool markup);
    [[nodiscard]] const std::string& Plain() const { return plain; }
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return runs; }

private:
    std::string source;
    Color base{-1, -1, -1, -1};
    bool markup = true;
    bool parsed = false;
    std::string plain;
    std::vector<TextRun> runs;
};

} // namespace engine
