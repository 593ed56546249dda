/*
 * Resolves an image path under the root, decodes the PNG to RGBA8 and caches the result by path,
 * failures included.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/content/ContentPath.h"
#include "engine/log/Log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstring>

namespace engine {

const TextureImage& TextureLibrary::Get(std::string_view path) {
    // A failed path is found here too, as its white pixel, so it is neither read nor logged again.
    if (auto it = images.find(path); it != images.end()) return *it->second;
    const std::string key(path);
    auto image = std::make_unique<TextureImage>();
    image->path = key;
    const std::string file = root.empty() ? key : root + "/" + key;
    std::string resolved, why;
    int w = 0, h = 0, channels = 0;
    if (!content::ResolveInContent(root.empty() ? "." : root, key, resolved, &why)) {
        Log::Error(file + ": image name refused: " + why);
    } else if (stbi_uc* pixels = stbi_load(resolved.c_str(), &w, &h, &channels, 4)) {
        image->width = w;
        image->height = h;
        // The 4 passed to stbi_load forces four channels whatever the file holds, so a 2 x 3 image
        // copies 24 bytes; the copy must come before the free.
        image->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        image->valid = true;
        stbi_image_free(pixels);
    } else {
        Log::Error(file + ": cannot read the image (" + stbi_failure_reason() +
                   "); give the path of a PNG file under the content folder");
    }
    // The map may rehash, but the image sits behind a unique_ptr, so references handed out earlier
    // stay valid.
    return *images.emplace(key, std::move(image)).first->second;
}

} // namespace engine
