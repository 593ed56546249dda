#include "engine/ui/ImageGeometry.h"

#include "engine/ui/Image.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void AddQuad(const UiRect& r, glm::vec2 lo, glm::vec2 hi, std::vector<UiVertex>& out) {
    auto v = [&](glm::vec2 f) { return UiVertex{r.min + f * r.size, f}; };
    const UiVertex a = v(lo), b = v({lo.x, hi.y}), c = v(hi), d = v({hi.x, lo.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point where a ray from the box's centre at `angle` (radians, 0 along +x, counter-clockwise)
// leaves the box, as a fraction of the box.
glm::vec2 EdgePoint(float angle, glm::vec2 halfSize) {
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    const float tx = std::abs(dir.x) > 1e-6f ? halfSize.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? halfSize.y / std::abs(dir.y) : 1e30f;
    const glm::vec2 p = dir * std::min(tx, ty);
    return glm::vec2(0.5f) + p / (halfSize * 2.0f);
}

void AddRadial(const Image& image, const UiRect& r, float amount, std::vector<UiVertex>& out) {
    const float origins[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
    const float start = origins[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = amount * glm::two_pi<float>() * (image.fillClockwise ? -1.0f : 1.0f);
    const glm::vec2 half = glm::max(r.size * 0.5f, glm::vec2(1e-6f));
    // Edges between two samples on the same side of the box are straight, so sampling at the corners
    // (and the ends of the sweep) draws the filled part exactly.
    const float corner = std::atan2(half.y, half.x);
    float cuts[6];
    int cutCount = 0;
    const float cornerAngles[4] = {corner, glm::pi<float>() - corner, glm::pi<float>() + corner,
                                   glm::two_pi<float>() - corner};
    auto along = [&](float a) { // how far along the sweep an absolute angle is, in [0, 2pi)
        float d = (a - start) * (sweep < 0 ? -1.0f : 1.0f);
        d = std::fmod(d, glm::two_pi<float>());
        return d < 0 ? d + glm::two_pi<float>() : d;
    };
    for (float a : cornerAngles) {
        const float d = along(a);
        if (d > 0.0f && d < std::abs(sweep)) cuts[cutCount++] = d;
    }
    // At most four cuts: an insertion sort (std::sort trips GCC 12's -Warray-bounds on tiny arrays).
    for (int i = 1; i < cutCount; ++i)
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j)
            std::swap(cuts[j], cuts[j - 1]);
    const float sign = sweep < 0 ? -1.0f : 1.0f;
    const UiVertex centre{r.min + r.size * 0.5f, {0.5f, 0.5f}};
    auto vertexAt = [&](float d) {
        const glm::vec2 f = EdgePoint(start + sign * d, half);
        return UiVertex{r.min + f * r.size, f};
    };
    UiVertex previous = vertexAt(0.0f);
    for (int i = 0; i <= cutCount; ++i) {
        const UiVertex next = vertexAt(i < cutCount ? cuts[i] : std::abs(sweep));
        out.insert(out.end(), {centre, previous, next});
        previous = next;
    }
}

} // namespace

void BuildImageGeometry(const Image& image, const UiRect& rect, std::vector<UiVertex>& out) {
    if (image.type == ImageType::Simple) {
        AddQuad(rect, {0, 0}, {1, 1}, out);
        return;
    }
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    switch (image.fillMethod) {
    case FillMethod::Horizontal:
        if (image.fillOrigin == 1)
            AddQuad(rect, {1 - amount, 0}, {1, 1}, out);
        else
            AddQuad(rect, {0, 0}, {amount, 1}, out);
        break;
    case FillMethod::Vertical:
        if (image.fillOrigin == 1)
            AddQuad(rect, {0, 1 - amount}, {1, 1}, out);
        else
            AddQuad(rect, {0, 0}, {1, amount}, out);
        break;
    case FillMethod::Radial360:
        if (amount >= 1.0f)
            AddQuad(rect, {0, 0}, {1, 1}, out);
        else
            AddRadial(image, rect, amount, out);
        break;
    }
}

} // namespace engine
