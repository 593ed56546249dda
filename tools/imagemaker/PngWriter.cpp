/*
 * Encodes pixels to PNG in memory through stb_image_write and moves whole files between disk and
 * byte vectors. Keeping encoding apart from writing lets a caller compare the encoded bytes with a
 * file instead of replacing it.
 */
#include "tools/imagemaker/PngWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace tools {

namespace {

// The callback stb hands encoded bytes to; context is the vector EncodePng passed in. It appends,
// so output arriving in several pieces stays in order.
void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

} // namespace

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> bytes;
    // 4 is the channel count and width * 4 the bytes per row, so rgba must hold width * height * 4
    // bytes. Clearing on failure keeps partial output from passing as a PNG.
    if (!stbi_write_png_to_func(Append, &bytes, width, height, 4, rgba.data(), width * 4)) bytes.clear();
    return bytes;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const std::filesystem::path file(path);
    // A bare file name has no folder to make, and ec then stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = path + ": cannot make its folder: " + ec.message();
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out, so a late write error shows here. A failed open is
    // caught as well, because the stream stays in its failed state.
    if (!out.flush()) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace tools
