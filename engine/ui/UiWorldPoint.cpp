/*
 * Chooses between two meanings of an element's position: already a scene point under a world-space
 * canvas, otherwise pixels that the main camera projects out to the given distance.
 */
#include "engine/ui/UiWorldPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace engine {

std::optional<glm::vec3> UiWorldPoint(const RectTransform& element, float distanceFromCamera) {
    const glm::vec3 own = element.GetTransform().Position();
    const Canvas* canvas = element.GetGameObject().GetComponentInParent<Canvas>(true);
    // An element with no canvas above it falls through and is treated as screen-space.
    if (canvas && canvas->IsWorldSpace()) return own;
    const Camera* camera = Camera::Main(element.GetGameObject().GetWorld());
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(glm::vec2(own), distanceFromCamera);
}

} // namespace engine
