#pragma once
// One play of one level for the balance report: the game's own executable, run headless with the
// bot, and the figures read back from what it printed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

/// The figures of a run, in the order the report shows them.
enum class ReportMetric {
    Seconds,
    MoneyEarned,
    MoneySpent,
    SoldiersAtFinish,
    Gates,
    RowsDestroyed,
    PlinkoObjects,
    PlinkoRewards,
    Count
};
inline constexpr size_t ReportMetricCount = static_cast<size_t>(ReportMetric::Count);

struct ReportMetricInfo {
    const char* key;   // JSON key
    const char* label; // table row and chart axis
};
[[nodiscard]] const ReportMetricInfo& MetricInfo(ReportMetric metric);

/// A level to play: where the level manager finds it and the number the game shows for it.
struct ReportLevel {
    int era = 0;
    int index = 0;        // template index within the era
    int virtualLevel = 1; // level number shown
    std::string name;     // the level template's name, else its path
};

struct ReportRunResult {
    uint64_t seed = 0;
    int exitCode = -1;
    bool won = false;
    /// A figure the run did not produce (a crash, no finish reached) stays empty.
    std::array<std::optional<double>, ReportMetricCount> figures{};
    /// Why the run did not give its figures: the child's last words, or what was missing.
    std::string problem;

    [[nodiscard]] std::optional<double> Figure(ReportMetric m) const {
        return figures[static_cast<size_t>(m)];
    }
};

/// Reads a child's standard output (EVENT and DUMP lines) into result. The soldiers at the finish
/// are the largest squad of the dumps from the finish line (or an era gate) on: the minigames there
/// add soldiers, and by the exit dump the finish wall has used them all up.
void ParseReportOutput(std::string_view output, ReportRunResult& result);

struct ReportChildSettings {
    std::string executable;
    std::string contentRoot;
    std::string scene;      // empty: the default
    std::string workDir;    // a fresh folder per run is made beneath it
    std::string scriptPath; // the periodic dump script
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, float>> prefFloats;
    std::vector<std::pair<std::string, std::string>> prefStrings;
};

/// Writes the script that dumps the state every few frames for the length of a level.
bool WriteDumpScript(const std::string& path, std::string& error);

/// Plays level once with seed; runNumber names the run's own data folder. Safe to call from
/// several threads at once.
[[nodiscard]] ReportRunResult PlayReportRun(const ReportChildSettings& settings, const ReportLevel& level,
                                            uint64_t seed, int runNumber);

} // namespace app
