#pragma once
// RectTransform: an interface element's box, laid out inside its parent's box. Anchors are fractions
// of the parent box (min = max pins a point; apart, the box stretches with the parent); sizeDelta is
// the size beyond the anchors' span; anchoredPosition puts the pivot relative to the anchors' point.
// Scale and rotation are the object's Transform's (rotation about z turns the box).
//
// The layout (UiService) writes the Transform's local position from anchoredPosition. Moving the
// Transform yourself (tweens, SetPosition) still works: the next layout takes the change into
// anchoredPosition.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

/// A box in some local space: its lower-left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// The box's own reference point, as a fraction of its size.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Canvas units.
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    BOOST_DESCRIBE_CLASS(RectTransform, (Component),
                         (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta), (), ())

    /// The box in this object's local space (the pivot at the origin), as of the last layout.
    [[nodiscard]] const UiRect& Rect() const { return rect; }
    /// The box's corners in screen pixels (bottom-left origin): lower-left, upper-left, upper-right,
    /// lower-right. As of the last layout.
    [[nodiscard]] std::array<glm::vec2, 4> ScreenCorners() const;

    /// Lays this box out inside `parent` (a box in the parent's local space). UiService calls it.
    void Layout(const UiRect& parent);

protected:
    void Awake() override;

private:
    UiRect rect;
    glm::vec3 writtenLocal{0.0f};
};

} // namespace engine
