#include "tools/imagemaker/Raster.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

constexpr int SamplesPerSide = 4;

bool InRect(const Shape& s, double px, double py) {
    if (px < s.x || py < s.y || px > s.x + s.w || py > s.y + s.h) return false;
    const double r = std::min({s.radius, s.w * 0.5, s.h * 0.5});
    if (r <= 0.0) return true;
    // Inside the rounded corner's circle, or outside the corner squares altogether.
    const double cx = std::clamp(px, s.x + r, s.x + s.w - r);
    const double cy = std::clamp(py, s.y + r, s.y + s.h - r);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

bool InPolygon(const Shape& s, double px, double py) {
    bool inside = false;
    const size_t n = s.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto& a = s.points[i];
        const auto& b = s.points[j];
        if ((a[1] > py) != (b[1] > py) && px < (b[0] - a[0]) * (py - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

bool Inside(const Shape& s, double px, double py) {
    switch (s.kind) {
    case ShapeKind::Rect:
        return InRect(s, px, py);
    case ShapeKind::Circle: {
        const double dx = px - s.cx, dy = py - s.cy;
        return dx * dx + dy * dy <= s.r * s.r;
    }
    case ShapeKind::Polygon:
        return InPolygon(s, px, py);
    }
    return false;
}

bool Covers(const ImageRecipe& image, const Shape& s, double px, double py) {
    if (!image.wrap) return Inside(s, px, py);
    // The sample and its copies one tile away on every side: what leaves an edge comes back in.
    for (int ty = -1; ty <= 1; ++ty)
        for (int tx = -1; tx <= 1; ++tx)
            if (Inside(s, px + tx * image.width, py + ty * image.height)) return true;
    return false;
}

// Straight-alpha "over": `src` with `coverage` of its alpha on top of `dst`.
void Blend(Rgba& dst, const Rgba& src, double coverage) {
    const double a = src[3] * coverage;
    if (a <= 0.0) return;
    const double outA = a + dst[3] * (1.0 - a);
    for (int c = 0; c < 3; ++c)
        dst[c] = (src[c] * a + dst[c] * dst[3] * (1.0 - a)) / outA;
    dst[3] = outA;
}

uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

std::vector<uint8_t> Paint(const ImageRecipe& image) {
    std::vector<uint8_t> rgba(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    constexpr double step = 1.0 / SamplesPerSide;
    constexpr int samples = SamplesPerSide * SamplesPerSide;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Rgba pixel = image.background;
            for (const Shape& shape : image.shapes) {
                int hits = 0;
                for (int sy = 0; sy < SamplesPerSide; ++sy)
                    for (int sx = 0; sx < SamplesPerSide; ++sx)
                        if (Covers(image, shape, x + (sx + 0.5) * step, y + (sy + 0.5) * step)) ++hits;
                Blend(pixel, shape.color, static_cast<double>(hits) / samples);
            }
            uint8_t* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + x) * 4];
            // Clear pixels keep the background's colour: with a white clear background, filtering at an
            // icon's edge fades to white instead of darkening the outline.
            for (int c = 0; c < 4; ++c)
                out[c] = ToByte(pixel[c]);
        }
    }
    return rgba;
}

} // namespace tools
