#pragma once
// The data folder in a browser: the page mounts the browser's IndexedDB there and reads it back
// before the game starts (web/pre.js); the game writes it out after each preference store flush
// and when the page is hidden. Writes overlap nothing: one asked for during a write follows it.
namespace app {

void FlushBrowserStorage();

} // namespace app
