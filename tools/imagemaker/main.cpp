// imagemaker: paints the game's textures and icons from a recipe file, so no image comes from outside.
//   imagemaker RECIPES.json OUTDIR           writes OUTDIR/<path> for every recipe
//   imagemaker --check RECIPES.json OUTDIR   exits 1 if any file there differs from what the recipes give
#include "tools/imagemaker/PngWriter.h"
#include "tools/imagemaker/Raster.h"
#include "tools/imagemaker/Recipe.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: imagemaker [--check] RECIPES.json OUTDIR\n");
        return 2;
    }
    const std::string recipesPath = argv[check ? 2 : 1];
    const std::string outDir = argv[check ? 3 : 2];
    std::vector<tools::ImageRecipe> recipes;
    std::string error;
    if (!tools::LoadRecipes(recipesPath, recipes, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int stale = 0;
    for (const tools::ImageRecipe& recipe : recipes) {
        const std::vector<uint8_t> png = tools::EncodePng(tools::Paint(recipe), recipe.width, recipe.height);
        const std::string path = outDir + "/" + recipe.path;
        if (png.empty()) {
            std::fprintf(stderr, "%s: cannot encode the PNG\n", path.c_str());
            return 1;
        }
        if (check) {
            std::vector<uint8_t> onDisk;
            if (!tools::ReadFile(path, onDisk) || onDisk != png) {
                std::fprintf(stderr, "%s: differs from its recipe in %s; run the \"images\" target\n",
                             path.c_str(), recipesPath.c_str());
                ++stale;
            }
            continue;
        }
        if (!tools::WriteFile(path, png, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%s: %dx%d, %zu bytes\n", path.c_str(), recipe.width, recipe.height, png.size());
    }
    return stale == 0 ? 0 : 1;
}
