// soundmaker: synthesises the game's sound effects from a recipe file, so no sound comes from outside.
//   soundmaker RECIPES.json OUTDIR     writes OUTDIR/<name>.wav for every recipe
#include "tools/soundmaker/Recipe.h"
#include "tools/soundmaker/Synth.h"
#include "tools/soundmaker/WavWriter.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundmaker RECIPES.json OUTDIR\n");
        return 2;
    }
    int sampleRate = 22050;
    std::vector<tools::Recipe> recipes;
    std::string error;
    if (!tools::LoadRecipes(argv[1], sampleRate, recipes, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const tools::Recipe& recipe : recipes) {
        // Seeded by name (FNV-1a, the same on every platform): each sound's noise is its own and
        // the files come out byte for byte the same on every run.
        uint32_t seed = 2166136261u;
        for (char c : recipe.name)
            seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
        const std::vector<float> samples = tools::Render(recipe, sampleRate, seed);
        const std::string path = std::string(argv[2]) + "/" + recipe.name + ".wav";
        if (!tools::WriteWav(path, samples, sampleRate)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.3f s\n", path.c_str(), static_cast<double>(samples.size()) / sampleRate);
    }
    return 0;
}
