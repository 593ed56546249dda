#pragma once
// PNG encoding of 8-bit RGBA pixels, in memory, so a file can be written or compared byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

/// The PNG file's bytes for `rgba` (width x height pixels, rows top first). Empty when it cannot be
/// encoded.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height);

/// Writes `bytes` to `path`, making its folder. Returns false and fills error when it cannot.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

/// The file's bytes, or false when it cannot be read.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes);

} // namespace tools
