// Image names come from content: they are read only from inside the content folder.
#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a throwaway content folder with a real image inside it, a copy of that image outside, and
// a link leading from one to the other.
struct ImageFolder {
    // The process id keeps test processes running side by side out of each other's folder. root is
    // built from base, so base must be declared first.
    fs::path base = fs::temp_directory_path() / ("texture_paths_" + std::to_string(::getpid()));
    fs::path root = base / "content";

    ImageFolder() {
        const fs::path png = fs::path(test::TestWorld::GameContentRoot()) / "assets/upgrades/icons/Luck.png";
        fs::create_directories(root / "icons");
        fs::create_directories(base / "outside");
        fs::copy_file(png, root / "icons/a.png");
        fs::copy_file(png, base / "outside/x.png");
        // The target is relative to the link's own folder, so two steps up from content/icons
        // reach base.
        fs::create_symlink("../../outside/x.png", root / "icons/out.png");
    }
    ~ImageFolder() {
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(base, ec);
    }
};

} // namespace

TEST(TextureLibrary, ReadsOnlyImagesInsideTheContentFolder) {
    ImageFolder folder;
    test::TestWorld tw;
    TextureLibrary& textures = tw.GetWorld().Service<TextureLibrary>();
    textures.SetRoot(folder.root.string());

    EXPECT_TRUE(textures.Get("icons/a.png").valid);
    for (const char* name : {"../outside/x.png", "icons/out.png"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the message found below belongs to this lookup.
        tw.Logs().Clear();
        const TextureImage& image = textures.Get(name);
        EXPECT_FALSE(image.valid);
        EXPECT_EQ(image.width, 1);
        EXPECT_TRUE(tw.Logs().Contains("refused")) << name;
    }
}
