/*
 * Owns the canvas's WebGL context and carries input from the page to the frame loop. Create makes
 * the context current and, unless offscreen, Listen registers the callbacks with the window's own
 * address. Each callback translates its browser event, scales positions with ToLogical and queues
 * the result through Push; TakeEvents then hands the batch over by swapping two vectors. The
 * destructor removes the callbacks before the window goes away, since they hold a raw pointer to
 * it.
 */
#include "app/web/BrowserWindow.h"

#include "app/web/BrowserKeyMap.h"
#include "engine/log/Log.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr const char* Canvas = "#canvas";

BrowserWindow& Of(void* user) {
    return *static_cast<BrowserWindow*>(user);
}

// The return value tells the browser whether the event was consumed: EM_TRUE suppresses its
// default action, EM_FALSE leaves it alone.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    BrowserWindow& window = Of(user);
    // Only the main button drags, as on the desktop.
    if ((type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) && e->button != 0)
        return EM_FALSE;
    BrowserEvent event;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        event.type = BrowserEvent::Type::MouseDown;
        break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
    // This is queued whether or not a button was down, so a MouseUp can arrive without a MouseDown
    // before it.
    case EMSCRIPTEN_EVENT_MOUSELEAVE: // a drag that leaves the canvas ends there
        event.type = BrowserEvent::Type::MouseUp;
        break;
    default:
        event.type = BrowserEvent::Type::MouseMove;
        break;
    }
    window.ToLogical(static_cast<double>(e->targetX), static_cast<double>(e->targetY), event.x, event.y);
    window.Push(event);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    BrowserWindow& window = Of(user);
    BrowserEvent event;
    // A cancelled touch also becomes TouchEnd, so a finger the browser takes away does not stay
    // down.
    event.type = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? BrowserEvent::Type::TouchStart
                 : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? BrowserEvent::Type::TouchMove
                                                      : BrowserEvent::Type::TouchEnd;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not change in this event; queuing those would
        // repeat them. Two fingers moving at once give two events, told apart by their identifier.
        if (!t.isChanged) continue;
        event.touch = t.identifier;
        window.ToLogical(static_cast<double>(t.targetX), static_cast<double>(t.targetY), event.x, event.y);
        window.Push(event);
    }
    // Handled here: the page neither scrolls nor zooms, and sends no mouse events made up from touches.
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    BrowserEvent event;
    // Auto-repeat is dropped, so holding a key queues one KeyDown. Unknown keys are not consumed
    // and keep their browser function.
    if (e->repeat || !KeyFromBrowserCode(e->code, event.key)) return EM_FALSE;
    event.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? BrowserEvent::Type::KeyDown : BrowserEvent::Type::KeyUp;
    Of(user).Push(event);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    BrowserEvent event;
    event.type = e->hidden ? BrowserEvent::Type::Hidden : BrowserEvent::Type::Shown;
    Of(user).Push(event);
    return EM_FALSE;
}

} // namespace

std::unique_ptr<BrowserWindow> BrowserWindow::Create(bool offscreen, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in the defaults first; the assignments below would be overwritten if they came before
    // it.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: alpha left in the framebuffer cannot let the page show through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE; // as the desktop's window: no multisampling
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(Canvas, &attributes);
    if (context <= 0) {
        error = "the browser offers no WebGL 2 on the canvas (error " + std::to_string(context) + ")";
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        emscripten_webgl_destroy_context(context);
        error = "the WebGL 2 context could not be made current";
        return nullptr;
    }
    // Built only after the context is current, so the failures above have no window to clean up
    // and destroy the context themselves where one exists.
    std::unique_ptr<BrowserWindow> window(new BrowserWindow());
    window->context = context;
    window->offscreen = offscreen;
    // Both vectors get room because TakeEvents swaps them: up to 64 events between two calls
    // allocate nothing.
    window->queued.reserve(64);
    window->taken.reserve(64);
    if (!offscreen) window->Listen();
    return window;
}

// A null callback unregisters the handler. The list has to match Listen, or a later event would
// reach a destroyed window.
BrowserWindow::~BrowserWindow() {
    if (!offscreen) {
        emscripten_set_mousedown_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousemove_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_mouseup_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_mouseleave_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, nullptr);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    }
    if (context > 0) emscripten_webgl_destroy_context(context);
}

void BrowserWindow::Listen() {
    emscripten_set_mousedown_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseleave_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

// Works out the wanted pixel size from the size on the page: 360 x 640 CSS pixels at a ratio of 3
// give 1080 x 1920. A ratio below 1 counts as 1, and a collapsed canvas still gets 1 x 1.
void BrowserWindow::DrawableSize(int& width, int& height) const {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int wanted = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int wantedHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_get_canvas_element_size(Canvas, &width, &height);
    // Setting a canvas's size clears it and reallocates its storage even when the numbers are the
    // same, so it is done only on a change.
    if (width != wanted || height != wantedHeight) {
        emscripten_set_canvas_element_size(Canvas, wanted, wantedHeight);
        width = wanted;
        height = wantedHeight;
    }
}

void BrowserWindow::WindowSize(int& width, int& height) const {
    width = LogicalWidth;
    height = LogicalHeight;
}

// Scales each axis on its own: x = 180 on a canvas 360 CSS pixels wide becomes 180 * 540 / 360 =
// 270. The lower bound of 1 avoids dividing by zero while the canvas has no size.
void BrowserWindow::ToLogical(double cssX, double cssY, float& x, float& y) const {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    x = static_cast<float>(cssX * LogicalWidth / std::max(1.0, cssWidth));
    y = static_cast<float>(cssY * LogicalHeight / std::max(1.0, cssHeight));
}

const std::vector<BrowserEvent>& BrowserWindow::TakeEvents() {
    // Clearing before the swap gives queued an empty vector that keeps its capacity. Events pushed
    // while the caller reads go there, not into the list being read.
    taken.clear();
    taken.swap(queued);
    return taken;
}

} // namespace app
