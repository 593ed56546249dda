/*
 * Turns a JSON recipe file into a sample rate and a list of recipes. LoadRecipes walks the sounds
 * and their layers in file order, maps wave names to enum values through ParseWave, and appends a
 * recipe once its layers have been read. When it returns false, error begins with the path, and
 * recipes appended before the bad sound stay in out.
 */
#include "tools/soundmaker/Recipe.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tools {

namespace {

// The match is exact and case-sensitive; out is left untouched when no name fits.
bool ParseWave(const std::string& text, Wave& out) {
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    for (const auto& [name, wave] : names)
        if (text == name) {
            out = wave;
            return true;
        }
    return false;
}

} // namespace

bool LoadRecipes(const std::string& path, int& sampleRate, std::vector<Recipe>& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open the recipe file";
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        error = path + ": not valid JSON: " + e.what();
        return false;
    }
    // Set before the sounds are checked, so the caller's value is replaced even if loading then
    // returns false.
    sampleRate = doc.value("sampleRate", 22050);
    if (!doc.contains("sounds") || !doc["sounds"].is_array()) {
        error = path + ": needs a \"sounds\" array";
        return false;
    }
    for (const auto& s : doc["sounds"]) {
        Recipe recipe;
        // A missing name becomes an empty string, so one check covers both cases.
        recipe.name = s.value("name", "");
        if (recipe.name.empty()) {
            error = path + ": a sound has no \"name\"";
            return false;
        }
        // A sound without "layers" is kept as a recipe with no layers, which renders to zero
        // samples.
        for (const auto& l : s.value("layers", nlohmann::json::array())) {
            Layer layer;
            // The fallback in value() covers absent keys only. A wrong type, such as "freq":
            // "440", throws and is caught here, where the sound's name is known.
            try {
                if (!ParseWave(l.value("wave", "sine"), layer.wave)) {
                    error = path + ": sound \"" + recipe.name + "\": unknown wave \"" + l.value("wave", "") +
                            "\" (sine, square, triangle, saw or noise)";
                    return false;
                }
                // Each member serves as its own fallback, so these defaults live only in Layer.
                layer.start = l.value("start", layer.start);
                layer.length = l.value("length", layer.length);
                layer.freq = l.value("freq", layer.freq);
                layer.freqEnd = l.value("freqEnd", layer.freqEnd);
                layer.steps = l.value("steps", layer.steps);
                layer.volume = l.value("volume", layer.volume);
                layer.attack = l.value("attack", layer.attack);
                layer.decay = l.value("decay", layer.decay);
                layer.cutoff = l.value("cutoff", layer.cutoff);
                layer.cutoffEnd = l.value("cutoffEnd", layer.cutoffEnd);
                layer.duty = l.value("duty", layer.duty);
                layer.vibratoDepth = l.value("vibratoDepth", layer.vibratoDepth);
                layer.vibratoRate = l.value("vibratoRate", layer.vibratoRate);
            } catch (const nlohmann::json::exception& e) {
                error = path + ": sound \"" + recipe.name + "\": " + e.what();
                return false;
            }
            recipe.layers.push_back(layer);
        }
        out.push_back(std::move(recipe));
    }
    return true;
}

} // namespace tools
