/*
 * Builds the OpenGL renderer and hands it out only once its Init succeeded.
 */
#include "app/gl/Renderer.h"

#include "app/gl/GlRenderer.h"

namespace app {

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
    auto renderer = std::make_unique<gl::GlRenderer>();
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

} // namespace app
