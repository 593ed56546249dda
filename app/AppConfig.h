#pragma once
// Everything the command line decides, read once at start.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct AppConfig {
    bool headless = false;
    bool autoplay = false;
    /// Levels to play, 0: no bound.
    int levels = 0;
    std::string scriptPath;
    bool dumpState = false;
    bool traceEvents = false;
    /// Render offscreen and write this PNG, then exit.
    std::string screenshotPath;
    /// Stop after this many frames; -1: no bound.
    int64_t frames = -1;
    bool validateContent = false;
    /// Watch the content folder and reload the level on a change (--live-reload); windowed runs
    /// without a script do so anyway.
    bool liveReload = false;
    std::string contentDir;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string logLevel = "info";
    /// First scene; empty: MainSceneName ("Game"). A run does not start from a missing or empty one.
    std::string scene;
    /// Where the analytics events are sent (--analytics-endpoint); empty: the settings decide.
    std::string analyticsEndpoint;
    /// The balance report's page (--report); empty: no report, a normal run.
    std::string reportPath;
    /// Plays of each level for the report (--runs).
    int reportRuns = 1;
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, float>> prefFloats;
    std::vector<std::pair<std::string, std::string>> prefStrings;
    /// argv[0], for finding content beside the executable.
    std::string executablePath;
};

/// Exit status for bad arguments, bad scripts and other bad input from the command line.
inline constexpr int BadUsageExit = 2;

} // namespace app
