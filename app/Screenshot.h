#pragma once
// PNG writing for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// Writes RGBA8 pixels, top row first, as a PNG. False (and a logged error naming the file) when
/// it can't be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace app
