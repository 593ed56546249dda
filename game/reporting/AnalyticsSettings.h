#pragma once
// AnalyticsSettings: where the analytics events go and the keys that go with them. They are the
// player's settings, never content: the file "settings.json" in the data folder
//   {"analytics": {"endpoint": "https://...", "gameKey": "...", "secretKey": "..."}}
// then the environment (GAME_ANALYTICS_ENDPOINT, GAME_ANALYTICS_GAME_KEY, GAME_ANALYTICS_SECRET_KEY),
// then the command line's --analytics-endpoint, each later one winning. Keys are never logged.
#include <string>

namespace game {

struct AnalyticsSettings {
    static constexpr const char* FileName = "settings.json";
    static constexpr const char* EndpointVariable = "GAME_ANALYTICS_ENDPOINT";
    static constexpr const char* GameKeyVariable = "GAME_ANALYTICS_GAME_KEY";
    static constexpr const char* SecretKeyVariable = "GAME_ANALYTICS_SECRET_KEY";

    /// Empty: nothing is sent, events stay queued.
    std::string endpoint;
    std::string gameKey;
    /// Signs every batch; empty: batches go unsigned.
    std::string secretKey;

    /// The settings from `dataDir`'s settings file (none when dataDir is empty or the file is
    /// missing), the environment and `endpointOption` (the command line's; empty when not given). A bad
    /// file is reported with its path and the place, and its values are not used.
    static AnalyticsSettings Load(const std::string& dataDir, const std::string& endpointOption);
    /// Reads only the file's part; false (logged) when the file exists but cannot be used.
    static bool ReadFile(const std::string& path, AnalyticsSettings& into);
};

} // namespace game
