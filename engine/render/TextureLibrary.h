#pragma once
// TextureLibrary: PNG images from the content folder (sprites, material textures), decoded once on
// first use and kept for the world's lifetime.
#include "engine/core/World.h"
#include "engine/render/TextureImage.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextureLibrary final : public WorldService {
public:
    explicit TextureLibrary(World&) {}

    /// The folder image paths are relative to (default "content"); set before the first Get.
    void SetRoot(std::string_view folder) { root = folder; }
    [[nodiscard]] const std::string& Root() const { return root; }

    /// The image at root/path. A missing or unreadable file logs once and gives a white pixel.
    /// The pointer stays valid for the world's lifetime.
    [[nodiscard]] const TextureImage& Get(std::string_view path);

private:
    // Looked up by string_view so a draw that asks every frame builds no string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::string root = "content";
    std::unordered_map<std::string, std::unique_ptr<TextureImage>, Hash, std::equal_to<>> images;
};

} // namespace engine
