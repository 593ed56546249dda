/*
 * Brings up SDL video, a window and an OpenGL context in that order, and takes them down in
 * reverse. Create returns the finished object or null with the reason; the other methods are thin
 * calls on the window it made.
 */
#include "app/SdlWindow.h"

#include <SDL.h>

namespace app {

std::unique_ptr<SdlWindow> SdlWindow::Create(bool offscreen, std::string& error) {
    // SDL picks its video driver during the init below, so the hint has to come first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    // From here the object owns the video start, so each early return below lets the destructor
    // undo just what was made. A failed init returned before this point and needs no quit.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->offscreen = offscreen;
    // The attributes shape the window's pixel format and the context, so they must be set before
    // both are created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen) flags = SDL_WINDOW_OPENGL;
    w->window = SDL_CreateWindow("Runner Shooter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 LogicalWidth, LogicalHeight, flags);
    if (!w->window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window, static_cast<SDL_GLContext>(w->context));
    return w;
}

SdlWindow::~SdlWindow() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

bool SdlWindow::SetVsync(bool on) {
    // The swap interval belongs to the current context, which Create has set.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

} // namespace app
