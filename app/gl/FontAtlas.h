#pragma once
// FontAtlas: DejaVu Sans, regular and bold, baked once into one single-channel texture so that text
// of either weight draws in the same batch. Covers Latin-1 and Latin Extended-A; other code points
// draw as '?'.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::gl {

struct Glyph {
    glm::vec2 offset{0.0f}; // from the pen to the quad's top-left, baked pixels, y down
    glm::vec2 size{0.0f};   // baked pixels
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    float advance = 0.0f;
};

class FontAtlas {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 1024;
    static constexpr float BakedSize = 40.0f; // pixel height glyphs are baked at

    /// Bakes both weights; false with the reason in error when a font cannot be read.
    bool Build(const std::string& regularPath, const std::string& boldPath, std::string& error);
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return pixels; }

    [[nodiscard]] const Glyph& Find(uint32_t codePoint, bool bold) const;
    /// Baked pixels from one baseline to the next, and from the top of a line to its baseline.
    [[nodiscard]] float LineHeight() const { return lineHeight; }
    [[nodiscard]] float Ascent() const { return ascent; }

    /// The next code point of UTF-8 text at i (advancing i); U+FFFD for a bad byte.
    static uint32_t NextCodePoint(std::string_view text, size_t& i);

private:
    static constexpr uint32_t FirstCode = 32;
    static constexpr uint32_t LastCode = 383;
    std::vector<uint8_t> pixels;
    std::vector<Glyph> glyphs[2];
    float lineHeight = BakedSize;
    float ascent = BakedSize * 0.8f;
};

} // namespace app::gl
