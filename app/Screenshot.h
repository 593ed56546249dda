#pragma once
// PNG writing for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// Whether a PNG could be written at `path` as far as can be told before writing: its folder exists
/// and the path is not a folder. False with error "<path>: cannot write the PNG: <why>". A run checks
/// its screenshots' paths before its first frame, so a typo does not cost the whole run.
bool CheckPngTarget(const std::string& path, std::string& error);

/// Writes RGBA8 pixels, top row first, as a PNG, and logs where. False with error
/// "<path>: cannot write the PNG: <why>" when the file could not be written whole, down to its close
/// (a full disk shows only there).
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

} // namespace app
