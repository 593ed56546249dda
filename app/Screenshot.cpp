#include "app/Screenshot.h"

#include "engine/log/Log.h"

// The implementation is compiled here with static linkage, so another library of the program that
// compiles its own copy cannot clash with this one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace app {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        engine::Log::Error(path + ": no frame to write (empty pixel buffer)");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Log::Error(path +
                           ": cannot write the screenshot (does its folder exist and is it writable?)");
        return false;
    }
    engine::Log::Info("screenshot written to " + path);
    return true;
}

} // namespace app
