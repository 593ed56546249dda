#pragma once
// The page's canvas (id "canvas") as the game's window: a WebGL 2 context on it, its backing store
// kept at its size on the page times the device pixel ratio, and its mouse, touch, key and
// visibility events queued for the frame loop. The browser paces the frames and presents them.
#include "app/web/BrowserEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class BrowserWindow {
public:
    static constexpr int LogicalWidth = 540;
    static constexpr int LogicalHeight = 960;

    /// Makes the WebGL 2 context current. Null and error filled when the browser has no WebGL 2.
    /// `offscreen` (screenshot runs) draws on the same canvas but takes no input.
    [[nodiscard]] static std::unique_ptr<BrowserWindow> Create(bool offscreen, std::string& error);
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    [[nodiscard]] bool Offscreen() const { return offscreen; }
    /// The canvas's backing store in pixels, resized first when the page changed its size.
    void DrawableSize(int& width, int& height) const;
    /// The canvas's size in the logical units of the queued events.
    void WindowSize(int& width, int& height) const;
    /// The browser keeps the display's pace; nothing to switch.
    bool SetVsync(bool) { return true; }
    /// The browser presents the frame when the frame callback returns.
    void Swap() {}

    /// The events queued since the last call, oldest first (valid until the next call).
    const std::vector<BrowserEvent>& TakeEvents();

    /// Queues an event (the page's callbacks).
    void Push(const BrowserEvent& event) { queued.push_back(event); }
    /// Page coordinates (CSS pixels inside the canvas) to logical ones.
    void ToLogical(double cssX, double cssY, float& x, float& y) const;

private:
    BrowserWindow() = default;
    void Listen();

    intptr_t context = 0;
    bool offscreen = false;
    std::vector<BrowserEvent> queued;
    std::vector<BrowserEvent> taken;
};

} // namespace app
