#pragma once
// UiWorldPoint: where an interface element stands in the 3D scene, for things in the scene that fly
// to it (bricks to the capacity bar, coins to the money counter). A screen-space element's world
// position is in screen pixels, which means nothing to the scene; this gives the scene point that
// the main camera shows at that pixel instead.
#include <glm/vec3.hpp>

#include <optional>

namespace engine {

class RectTransform;

/// The world point, `distanceFromCamera` in front of the main camera, that the camera shows at the
/// element's pivot on screen. An element of a world-space canvas already stands in the scene: its own
/// position. Empty when a screen-space element has no main camera to be seen through.
[[nodiscard]] std::optional<glm::vec3> UiWorldPoint(const RectTransform& element, float distanceFromCamera);

} // namespace engine
