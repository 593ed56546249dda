#pragma once
// The OpenGL renderer behind a handful of calls. The window (SDL2) makes a GL 3.3 core context
// current, then creates the renderer; the frame loop calls Render once per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Needs a current GL 3.3 core context. Returns null and fills error when GL cannot serve.
    static std::unique_ptr<Renderer> Create(std::string& error);

    /// Draws the world's cameras, scene and interface into the default framebuffer.
    virtual void Render(engine::World& world, int framebufferWidth, int framebufferHeight) = 0;
    /// Reads back the last rendered frame, top row first, RGBA8.
    virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) = 0;
    /// Draw calls issued by the last Render.
    [[nodiscard]] virtual int LastDrawCalls() const = 0;
};

} // namespace app
