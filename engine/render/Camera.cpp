/*
 * Registers enabled cameras with the world's RenderRegistry, picks the main one from there, and
 * converts between world and screen points. Both conversions use the same view and projection
 * matrices, and both measure distance along the camera's forward axis, so one undoes the other.
 */
#include "engine/render/Camera.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

void Camera::OnEnable() {
    GetWorld().Service<RenderRegistry>().cameras.Add(*this);
}
void Camera::OnDisable() {
    GetWorld().Service<RenderRegistry>().cameras.Remove(*this);
}

// The first camera tagged MainCamera wins at once. Without one, the lowest depth wins, and on
// equal depths the one listed first.
Camera* Camera::Main(World& world) {
    RenderRegistry* registry = world.FindService<RenderRegistry>();
    if (!registry) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : registry->cameras.Items()) {
        if (c->GetGameObject().IsDestroying()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

Camera* Camera::Main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float screenAspect) const {
    const float a = aspect > 0.0f ? aspect : screenAspect;
    // This form maps depth to -1 at the near plane and 1 at the far plane; ScreenToWorldPoint
    // counts on that when it unprojects z = 1.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Screen& screen = GetWorld().Service<Screen>();
    const glm::vec4 clip = ProjectionMatrix(screen.Aspect()) * ViewMatrix() * glm::vec4(world, 1.0f);
    const float distance = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
    // A point level with the eye has no projection, and dividing by w would give infinities.
    if (clip.w == 0.0f) return {0, 0, distance};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.Width()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(screen.Height()), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec2& screenPoint, float distance) const {
    const Screen& screen = GetWorld().Service<Screen>();
    const glm::vec2 ndc{screenPoint.x / static_cast<float>(screen.Width()) * 2.0f - 1.0f,
                        screenPoint.y / static_cast<float>(screen.Height()) * 2.0f - 1.0f};
    const glm::mat4 inv = glm::inverse(ProjectionMatrix(screen.Aspect()) * ViewMatrix());
    glm::vec4 far = inv * glm::vec4(ndc, 1.0f, 1.0f);
    far /= far.w;
    const glm::vec3 eye = GetTransform().Position();
    const glm::vec3 dir = glm::normalize(glm::vec3(far) - eye);
    // Turns depth along forward into length along the slanted ray: distance 10 with along 0.8 goes
    // 12.5 units, which ends exactly 10 in front of the camera.
    const float along = glm::dot(dir, GetTransform().Forward());
    return eye + dir * (along > 0.0f ? distance / along : distance);
}

} // namespace engine
