#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A decoded image: RGBA8, top row first. Invalid images (missing or unreadable files) are 1 x 1 white.
struct TextureImage {
    std::string path;
    int width = 1;
    int height = 1;
    std::vector<uint8_t> rgba{255, 255, 255, 255};
    bool valid = false;
};

} // namespace engine
