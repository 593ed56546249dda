/*
 * Checks a target path and writes RGBA frames as PNG files through stb_image_write, turning a
 * failure into one line of text. WritePng runs CheckPngTarget before it opens the file, then lets
 * the encoder pass its bytes to WriteChunk, which notes trouble in the shared PngFile. The results
 * are judged only after the file is closed.
 */
#include "app/Screenshot.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

namespace {

/// stb's own file writer ignores failed writes: ours keeps the first error.
struct PngFile {
    std::FILE* file = nullptr;
    int error = 0;
};

// stb's callback returns nothing, so a failure is left in the context; once one is noted, later
// chunks are skipped.
void WriteChunk(void* context, void* data, int size) {
    auto& out = *static_cast<PngFile*>(context);
    if (out.error == 0 &&
        std::fwrite(data, 1, static_cast<size_t>(size), out.file) != static_cast<size_t>(size))
        out.error = errno != 0 ? errno : EIO;
}

bool Fail(const std::string& path, const std::string& why, std::string& error) {
    error = path + ": cannot write the PNG: " + why;
    return false;
}

} // namespace

bool CheckPngTarget(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    // With an error_code, is_directory answers false instead of throwing when the path can't be
    // examined.
    std::error_code ec;
    const fs::path target(path);
    if (path.empty()) return Fail(path, "no file named", error);
    if (fs::is_directory(target, ec)) return Fail(path, "it is a folder; name the file to write", error);
    // A bare "shot.png" has no parent path, so the current folder is checked.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
        return Fail(path, "the folder " + folder.string() + " does not exist", error);
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    // The cast makes the product size_t: 540x960 needs 2073600 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return Fail(path, "no frame to write (empty pixel buffer)", error);
    if (!CheckPngTarget(path, error)) return false;
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) return Fail(path, std::strerror(errno), error);
    // Cleared so that an old errno isn't reported for a later failed write.
    errno = 0;
    const int encoded = stbi_write_png_to_func(WriteChunk, &out, width, height, 4, rgba.data(), width * 4);
    if (std::fflush(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
    if (std::fclose(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
    if (!encoded) return Fail(path, "the frame could not be encoded", error);
    if (out.error != 0) return Fail(path, std::strerror(out.error), error);
    engine::Log::Info("screenshot written to " + path);
    return true;
}

} // namespace app
