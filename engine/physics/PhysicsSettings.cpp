/*
 * Fills the physics settings from JSON, given as text or read from a file. Load reads the whole
 * file and hands its text to Parse, which takes the keys one at a time, so a bad key does not stop
 * those after it. An absent key leaves its member as it was, so parsing onto settings already
 * filled merges into them. Names in the ignored pairs are not matched against the layers here;
 * that waits until a world applies the settings.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

bool PhysicsSettings::Parse(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below catches it too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Error(file + ": not a JSON object; physics settings keep their defaults.");
        return false;
    }
    if (auto it = json.find("layers"); it != json.end()) {
        if (!it->is_array()) {
            Log::Error(file + ": /layers: must be an array of layer names (index = layer).");
        } else {
            layers.clear();
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& name = (*it)[i];
                // Layers become bits of a 32-bit mask, so only indexes 0 to 31 fit.
                if (i >= 32) {
                    Log::Error(file + ": /layers: more than 32 layers; the rest are ignored.");
                    break;
                }
                if (!name.is_string()) {
                    Log::Error(file + ": /layers/" + std::to_string(i) +
                               ": must be a string (\"\" for no name).");
                    // The empty name holds the place: in ["Default", 5, "Water"], "Water" must
                    // stay layer 2.
                    layers.emplace_back();
                    continue;
                }
                layers.push_back(name.get<std::string>());
            }
        }
    }
    if (auto it = json.find("ignoredPairs"); it != json.end()) {
        // Cleared before the type check, so a value that is not an array still empties the list,
        // unlike layers above.
        ignoredPairs.clear();
        if (!it->is_array()) {
            Log::Error(file + ": /ignoredPairs: must be an array of [layer, layer] pairs.");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& pair = (*it)[i];
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    Log::Error(file + ": /ignoredPairs/" + std::to_string(i) +
                               ": must be two layer names, like [\"PlinkoBall\", \"PlinkoBall\"].");
                    continue;
                }
                ignoredPairs.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
            }
        }
    }
    if (auto it = json.find("gravity"); it != json.end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number())
            gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Error(file + ": /gravity: must be three numbers [x, y, z] in m/s².");
    }
    auto readPool = [&](const char* key, int& into) {
        auto it = json.find(key);
        if (it == json.end()) return;
        // The range is checked at 64 bits before narrowing: 4294967312 would otherwise wrap to 16
        // and pass. A number written as 4096.0 is not an integer and is refused.
        if (it->is_number_integer() && it->get<int64_t>() >= MinPoolSize && it->get<int64_t>() <= MaxPoolSize)
            into = it->get<int>();
        else
            Log::Error(file + ": /" + key + ": must be a whole number from " + std::to_string(MinPoolSize) +
                       " to " + std::to_string(MaxPoolSize) + "; it stays " + std::to_string(into) + ".");
    };
    readPool("manifoldPoolSize", manifoldPoolSize);
    readPool("algorithmPoolSize", algorithmPoolSize);
    if (auto it = json.find("deferredBroadphase"); it != json.end()) {
        if (it->is_boolean())
            deferredBroadphase = it->get<bool>();
        else
            Log::Error(file + ": /deferredBroadphase: must be true or false.");
    }
    return true;
}

bool PhysicsSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error(
            path +
            ": cannot read the physics settings; layers and the collision matrix keep their defaults.");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Named before parsing, so the name is set even if Parse fails; later errors about these
    // settings quote it.
    SetName(path);
    return Parse(text.str(), path);
}

} // namespace engine
