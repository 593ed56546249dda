/*
 * Lists the light in its world's RenderRegistry when enabled and takes it out again when disabled.
 */
#include "engine/render/Light.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light)

void Light::OnEnable() {
    GetWorld().Service<RenderRegistry>().lights.Add(*this);
}
void Light::OnDisable() {
    GetWorld().Service<RenderRegistry>().lights.Remove(*this);
}

} // namespace engine
