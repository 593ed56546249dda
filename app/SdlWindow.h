#pragma once
// The window and its OpenGL 3.3 core context: a portrait 540x960 window that can be resized and is
// high-DPI aware, or the same surface made by SDL's offscreen driver (EGL, no display needed).
#include <memory>
#include <string>

struct SDL_Window;

namespace app {

class SdlWindow {
public:
    static constexpr int LogicalWidth = 540;
    static constexpr int LogicalHeight = 960;

    /// Starts SDL video and makes the window and a current GL context. Null and error filled when the
    /// display, the driver or GL cannot serve. `offscreen` picks SDL's offscreen driver.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Create(bool offscreen, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] bool Offscreen() const { return offscreen; }
    /// Framebuffer pixels (larger than the window on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    /// Window size in the units of mouse events.
    void WindowSize(int& width, int& height) const;
    /// vsync on or off; false when the driver refuses.
    bool SetVsync(bool on);
    void Swap();

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
};

} // namespace app
