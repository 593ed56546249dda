/*
 * Bakes two font files into one coverage texture with stb_truetype and keeps a table of glyph
 * quads for each weight. Build has to succeed before Find is used, because the tables are empty
 * until then. Callers walk a string with NextCodePoint and pass each code point to Find, which
 * returns its place in the texture and its advance.
 */
#include "app/gl/FontAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STBTT_STATIC
#define STBRP_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <fstream>
#include <iterator>

namespace app::gl {

namespace {
// Reads the whole file; an empty one counts as a failure, so the font parser is never handed a
// null buffer.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}
} // namespace

bool FontAtlas::Build(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    std::vector<unsigned char> files[2];
    const std::string* paths[2] = {&regularPath, &boldPath};
    for (int i = 0; i < 2; ++i)
        if (!ReadFile(*paths[i], files[i])) {
            error = *paths[i] + ": cannot read the font; install fonts-dejavu-core";
            return false;
        }
    pixels.assign(static_cast<size_t>(Width) * Height, 0);
    stbtt_pack_context pack;
    // One pixel of padding around each glyph keeps linear filtering from picking up its
    // neighbours.
    if (!stbtt_PackBegin(&pack, pixels.data(), Width, Height, 0, 1, nullptr)) {
        error = "font atlas: cannot start packing";
        return false;
    }
    // 383 - 32 + 1 = 352 glyphs for each weight.
    const int count = static_cast<int>(LastCode - FirstCode + 1);
    std::vector<stbtt_packedchar> packed[2];
    for (int i = 0; i < 2; ++i) {
        packed[i].resize(static_cast<size_t>(count));
        if (!stbtt_PackFontRange(&pack, files[i].data(), 0, BakedSize, static_cast<int>(FirstCode), count,
                                 packed[i].data())) {
            stbtt_PackEnd(&pack);
            error = *paths[i] + ": the glyphs do not fit the atlas";
            return false;
        }
    }
    stbtt_PackEnd(&pack);

    stbtt_fontinfo info;
    // Line metrics come from the regular face alone, so both weights share a baseline. If this
    // init fails, the defaults stay: 40 for the line and 32 for the ascent.
    if (stbtt_InitFont(&info, files[0].data(), 0)) {
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
        const float scale = stbtt_ScaleForPixelHeight(&info, BakedSize);
        ascent = static_cast<float>(asc) * scale;
        // desc is negative below the baseline, so subtracting it adds to the height.
        lineHeight = static_cast<float>(asc - desc + gap) * scale;
    }
    for (int i = 0; i < 2; ++i) {
        glyphs[i].resize(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c) {
            const stbtt_packedchar& p = packed[i][static_cast<size_t>(c)];
            Glyph& g = glyphs[i][static_cast<size_t>(c)];
            g.offset = {p.xoff, p.yoff};
            g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
            g.uvMin = {static_cast<float>(p.x0) / Width, static_cast<float>(p.y0) / Height};
            g.uvMax = {static_cast<float>(p.x1) / Width, static_cast<float>(p.y1) / Height};
            g.advance = p.xadvance;
        }
    }
    return true;
}

const Glyph& FontAtlas::Find(uint32_t codePoint, bool bold) const {
    const std::vector<Glyph>& set = glyphs[bold ? 1 : 0];
    // '?' is 63 and so lands on index 31, inside the baked range.
    if (codePoint < FirstCode || codePoint > LastCode) codePoint = '?';
    return set[codePoint - FirstCode];
}

uint32_t FontAtlas::NextCodePoint(std::string_view s, size_t& i) {
    // Needs i < s.size(). One byte is consumed whatever it holds, so a caller's loop always moves
    // on.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For C3 A9: 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
    // 0xE9, which is é.
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that broke the sequence is not consumed; the next call starts on it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

} // namespace app::gl
