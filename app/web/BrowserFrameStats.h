#pragma once
// How long the page's frames take inside the game (input, update, physics and the GL calls of the
// draw; not the browser's compositing), summed in Module.gameFrameStats {count, totalMs} for the
// page and its tests to read. Nothing is allocated per frame.
namespace app {

void CountBrowserFrame(double milliseconds);

} // namespace app
