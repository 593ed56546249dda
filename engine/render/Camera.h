#pragma once
// Camera: what the screen shows. Perspective, left-handed (looks along its +z, +x to the right).
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor };
BOOST_DESCRIBE_ENUM(CameraClearFlags, Skybox, SolidColor)

class Camera : public Component {
public:
    /// Vertical field of view, degrees.
    float fieldOfView = 60.0f;
    /// Clip distances, world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Skybox draws RenderSettings' sky; SolidColor clears to backgroundColor.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// Width over height; 0 follows the screen.
    float aspect = 0.0f;
    /// Lower depth is the main camera when no camera is tagged "MainCamera".
    int depth = 0;

    BOOST_DESCRIBE_CLASS(Camera, (Component),
                         (fieldOfView, nearClipPlane, farClipPlane, clearFlags, backgroundColor, aspect,
                          depth),
                         (), ())

    /// The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null when none.
    [[nodiscard]] static Camera* Main(World& world);
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] glm::mat4 ViewMatrix() const;
    /// screenAspect is used when `aspect` is 0.
    [[nodiscard]] glm::mat4 ProjectionMatrix(float screenAspect) const;
    /// Pixels from the bottom-left of the screen (the Screen service's size); z is the distance in
    /// front of the camera (negative: behind).
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at `distance` in front of the camera under a screen pixel (bottom-left origin).
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec2& screen, float distance) const;

    int listSlot = -1; // RenderRegistry's

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
