#pragma once
// The triangles of an Image in its box: the whole box, or the filled part of it.
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Image;

/// One corner of a triangle: box-local position and texture coordinate (0,0 lower-left).
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

/// Appends the image's triangles (three vertices each) for the box `rect`. Nothing for an empty fill.
void BuildImageGeometry(const Image& image, const UiRect& rect, std::vector<UiVertex>& out);

} // namespace engine
