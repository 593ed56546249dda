/*
 * Gathers the endpoint and keys from three sources, each overriding the one before: the JSON file
 * in the data folder, the environment, then the endpoint option. ReadFile checks the whole section
 * before it changes anything, so a bad file leaves the settings as they were and Load goes on with
 * the other sources.
 */
#include "game/reporting/AnalyticsSettings.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace {

void FromEnvironment(const char* variable, std::string& into) {
    // A variable that is set but empty counts as unset and cannot blank a value read from the
    // file.
    if (const char* value = std::getenv(variable); value && *value) into = value;
}

} // namespace

bool AnalyticsSettings::ReadFile(const std::string& path, AnalyticsSettings& into) {
    std::error_code ec;
    // A missing file is normal and gives true, as does a file without an "analytics" section;
    // false means something was there but could not be used.
    if (!std::filesystem::exists(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning(path + ": cannot be read; the analytics settings in it are not used");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, tested on the next
    // line.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Warning(path + ": not a JSON object; the analytics settings in it are not used");
        return false;
    }
    const auto found = root.find("analytics");
    if (found == root.end()) return true;
    if (!found->is_object()) {
        engine::Log::Warning(path + ": /analytics: expected an object; the analytics settings are not used");
        return false;
    }
    // Work goes into a copy so the section counts as a whole: with a good "endpoint" but a number
    // for "gameKey", neither is taken. A field left out keeps the value it had.
    AnalyticsSettings read = into;
    for (const auto& [field, target] : {std::pair{"endpoint", &read.endpoint}, std::pair{"gameKey", &read.gameKey},
                                        std::pair{"secretKey", &read.secretKey}}) {
        const auto value = found->find(field);
        if (value == found->end()) continue;
        if (!value->is_string()) {
            // The value itself is not echoed: it may be a key.
            engine::Log::Warning(path + ": /analytics/" + field +
                                 ": expected a string; the analytics settings are not used");
            return false;
        }
        *target = value->get<std::string>();
    }
    // Unknown fields only bring a warning, so a misspelt name is noticed while the known ones
    // still apply.
    for (const auto& [field, value] : found->items())
        if (field != "endpoint" && field != "gameKey" && field != "secretKey")
            engine::Log::Warning(path + ": /analytics: unknown field \"" + field + "\" (ignored)");
    into = read;
    return true;
}

AnalyticsSettings AnalyticsSettings::Load(const std::string& dataDir, const std::string& endpointOption) {
    AnalyticsSettings settings;
    if (!dataDir.empty()) ReadFile((std::filesystem::path(dataDir) / FileName).string(), settings);
    FromEnvironment(EndpointVariable, settings.endpoint);
    FromEnvironment(GameKeyVariable, settings.gameKey);
    FromEnvironment(SecretKeyVariable, settings.secretKey);
    // With endpoint A in the file, B in the environment and C as the option, C wins; without the
    // option, B does. The keys have no option.
    if (!endpointOption.empty()) settings.endpoint = endpointOption;
    return settings;
}

} // namespace game
