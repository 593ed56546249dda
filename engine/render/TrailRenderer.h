#pragma once
// TrailRenderer: a ribbon behind a moving object. Points are kept in a fixed ring buffer (maxPoints,
// at most MaxPoints; when full the oldest goes) and fade out after `time` seconds of game time. The
// ring lives inside the component, so showing a trail never allocates.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <array>

namespace engine {

class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0; // game time when laid down
    };

    /// Seconds a point lives.
    float time = 0.4f;
    /// World units the object moves before a new point is laid down.
    float minVertexDistance = 0.1f;
    /// World units across, at the head (newest) and the tail (oldest).
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Points kept, 2 to MaxPoints (values outside are clamped).
    int maxPoints = 64;
    static constexpr int MaxPoints = 128;
    /// While false no points are added; the trail left behind still fades.
    bool emitting = true;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Component),
                         (time, minVertexDistance, startWidth, endWidth, startColor, endColor, maxPoints,
                          emitting),
                         (), ())

    /// Removes every point (a pooled bullet taken again must not draw a streak from its last place).
    void Clear();
    [[nodiscard]] int PointCount() const { return count; }
    /// Point i, 0 the oldest.
    [[nodiscard]] const Point& PointAt(int i) const;

    int listSlot = -1; // RenderRegistry's

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::array<Point, MaxPoints> ring{};
    int capacity = 0; // maxPoints as clamped when the ring was last set up
    int head = 0;     // index of the oldest point
    int count = 0;
};

} // namespace engine
