/*
 * Plays one level in a headless child process and turns what it prints into figures.
 * WriteDumpScript must have written the probe script first, as it makes the child print its state
 * at intervals. PlayReportRun builds the shell command, reads the child's output to the end,
 * records exit status and problem, and only then calls ParseReportOutput, which needs both. Each
 * call has its own folder, named by the run number, so calls with different numbers can run side
 * by side.
 */
#include "app/ReportRun.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace {

/// A dump every tenth of a second of play: close enough to the finish line to count the squad there.
constexpr int DumpEveryFrames = 6;
/// Ten minutes of play, the most a level is given by --levels.
constexpr int ScriptFrames = 60 * 60 * 10;

// MetricInfo picks a row by the enumerator's value, so the rows must stand in the order of
// ReportMetric. The first text is the JSON key, the second the label in the page's tables.
constexpr std::array<ReportMetricInfo, ReportMetricCount> Metrics{{
    {"seconds", "time (s)"},
    {"moneyEarned", "money earned"},
    {"moneySpent", "money spent"},
    {"soldiersAtFinish", "soldiers at the finish"},
    {"gates", "gates taken"},
    {"rowsDestroyed", "finish rows destroyed"},
    {"plinkoObjects", "plinko objects"},
    {"plinkoRewards", "plinko rewards"},
}};

// Inside single quotes the shell takes each character literally. A quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// A missing object, a missing field or a value that is no number gives nullopt, so the report can
// tell an absent figure from a real 0.
std::optional<double> Number(const nlohmann::json& state, const char* object, const char* field) {
    const auto o = state.find(object);
    if (o == state.end() || !o->is_object()) return std::nullopt;
    const auto f = o->find(field);
    if (f == o->end() || !f->is_number()) return std::nullopt;
    return f->get<double>();
}

// Trailing line ends are dropped first, or the last line would be empty: "a\nb\n" gives "b". Text
// without a line break is returned whole.
std::string LastLine(const std::string& text) {
    std::string_view view = text;
    while (!view.empty() && (view.back() == '\n' || view.back() == '\r'))
        view.remove_suffix(1);
    const size_t cut = view.rfind('\n');
    return std::string(cut == std::string_view::npos ? view : view.substr(cut + 1));
}

} // namespace

const ReportMetricInfo& MetricInfo(ReportMetric metric) {
    return Metrics[static_cast<size_t>(metric)];
}

// Expects exitCode, and any problem found while running the child, to be set already: the win
// depends on the first, and the second is kept in place of a parse problem.
void ParseReportOutput(std::string_view output, ReportRunResult& result) {
    int gates = 0;
    bool sawWin = false;
    std::string_view lastDump;
    bool reachedEnd = false;
    std::optional<double> squad;
    const auto countSquad = [&squad](std::string_view dumpText) {
        const nlohmann::json dump = nlohmann::json::parse(dumpText, nullptr, false);
        if (!dump.is_object() || !dump.contains("state") || !dump["state"].is_object()) return;
        // Keeps the largest squad seen: counts of 40, 55 and 12 give 55. A dump without the count
        // changes nothing.
        if (const auto n = Number(dump["state"], "SoldierManager", "activeSoldiers"))
            squad = std::max(squad.value_or(0.0), *n);
    };
    while (!output.empty()) {
        const size_t end = output.find('\n');
        // When the last line has no line break, end is npos: substr then takes the rest and the
        // next line empties the view.
        std::string_view line = output.substr(0, end);
        output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
        if (line.rfind("DUMP ", 0) == 0) {
            lastDump = line.substr(5);
            // Dumps before the finish are kept as text and not parsed, which saves work, as a run
            // can print thousands.
            if (reachedEnd) countSquad(lastDump);
        } else if (line.rfind("EVENT ", 0) == 0) {
            const std::string_view name = line.substr(6);
            if (name == "GateEnter") ++gates;
            if (name == "GameWon") sawWin = true;
            // The first of the two events starts the counting. The dump just before it is counted
            // as well, so there is a figure even when the next dump comes after soldiers are lost,
            // or not at all.
            if ((name == "ReachedFinish" || name == "NextYear") && !reachedEnd) {
                reachedEnd = true;
                if (!lastDump.empty()) countSquad(lastDump);
            }
        }
    }
    const auto set = [&result](ReportMetric m, std::optional<double> v) {
        result.figures[static_cast<size_t>(m)] = v;
    };
    // The win event alone is not enough: a child that fails afterwards counts as not won.
    result.won = sawWin && result.exitCode == 0;
    if (lastDump.empty()) {
        // An earlier problem, such as the exit status, says more about the cause and is kept. The
        // figures stay as they were.
        if (result.problem.empty()) result.problem = "the run printed no state dump";
        return;
    }
    const nlohmann::json dump = nlohmann::json::parse(lastDump, nullptr, false);
    if (!dump.is_object() || !dump.contains("state") || !dump["state"].is_object()) {
        if (result.problem.empty())
            result.problem = "the run's last state dump is not a JSON object with a state";
        return;
    }
    const nlohmann::json& state = dump["state"];
    std::optional<double> seconds = Number(state, "LevelTimer", "seconds");
    // The dump's overall game time stands in when the level timer gives no number.
    if (!seconds && dump.contains("gameTime") && dump["gameTime"].is_number())
        seconds = dump["gameTime"].get<double>();
    set(ReportMetric::Seconds, seconds);
    // Each run starts from a fresh store with no money: what it holds at the end is what it kept.
    const std::optional<double> collected = Number(state, "Currency", "CollectedCurrency");
    const std::optional<double> current = Number(state, "Currency", "CurrentCurrency");
    set(ReportMetric::MoneyEarned, collected);
    // Needs both amounts: 120 collected and 50 left give 70 spent. The max keeps the figure from
    // going below 0 when more is held than was collected.
    if (collected && current) set(ReportMetric::MoneySpent, std::max(0.0, *collected - *current));
    set(ReportMetric::Gates, gates);
    set(ReportMetric::RowsDestroyed, Number(state, "FinishManager", "rowsDestroyed"));
    set(ReportMetric::PlinkoObjects, Number(state, "Plinko", "plinkoObjectCounter"));
    set(ReportMetric::PlinkoRewards, Number(state, "Plinko", "rewardCounter"));
    // The minigames past the finish line add soldiers and the wall uses them up: the largest squad
    // from the line on is the one that faces the wall.
    set(ReportMetric::SoldiersAtFinish, squad);
}

bool WriteDumpScript(const std::string& path, std::string& error) {
    std::ofstream file(path);
    file << "# The report's probe: the state every " << DumpEveryFrames << " frames.\n";
    // 36000 frames in steps of 6 make 6000 pairs of a wait and a dump.
    for (int frame = 0; frame < ScriptFrames; frame += DumpEveryFrames)
        file << "frames " << DumpEveryFrames << "\ndump\n";
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

ReportRunResult PlayReportRun(const ReportChildSettings& settings, const ReportLevel& level, uint64_t seed,
                              int runNumber) {
    ReportRunResult result;
    result.seed = seed;
    const std::string dir = settings.workDir + "/run" + std::to_string(runNumber);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The children never send analytics, whatever the environment says, and never open a window.
    std::string command = "env -u GAME_ANALYTICS_ENDPOINT -u DISPLAY -u WAYLAND_DISPLAY " +
                          Quote(settings.executable) +
                          " --headless --autoplay --levels 1 --dump-state --trace-events --log-level warning";
    // The data folder is the run's own, while the script is shared by all runs and only read.
    command += " --seed " + std::to_string(seed) + " --content " + Quote(settings.contentRoot) +
               " --data-dir " + Quote(dir) + " --script " + Quote(settings.scriptPath);
    if (!settings.scene.empty()) command += " --scene " + Quote(settings.scene);
    // The caller's preferences first, so the level's own keys below win.
    for (const auto& [key, value] : settings.prefInts)
        command += " --pref-int " + Quote(key + "=" + std::to_string(value));
    for (const auto& [key, value] : settings.prefFloats) {
        // A stream writes 0.5 as "0.5", and a tiny value such as 0.0000001 survives, which
        // to_string would turn into 0.000000.
        std::ostringstream text;
        text << key << '=' << value;
        command += " --pref-float " + Quote(text.str());
    }
    for (const auto& [key, value] : settings.prefStrings)
        command += " --pref-string " + Quote(key + "=" + value);
    command += " --pref-int LevelIndexKey=" + std::to_string(level.index) +
               " --pref-int _YEAR=" + std::to_string(level.era) +
               " --pref-int VirtualLevelKey=" + std::to_string(level.virtualLevel);
    const std::string errPath = dir + "/err";
    // Errors go to a file, so they cannot mix with the DUMP and EVENT lines on the pipe and can be
    // quoted below. The empty input keeps parallel children off the terminal.
    command += " 2>" + Quote(errPath) + " </dev/null";

    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        size_t got = 0;
        // Read in blocks to the end before pclose, which closes the pipe and waits for the child.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        const int status = pclose(pipe);
        // -1 stands for a status that could not be fetched or an end without a normal exit, for
        // instance by a signal.
        result.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        result.problem = "could not start " + settings.executable;
    }
    // A child that failed is described by its status and the last line of its error output; a
    // failure to start keeps the message set above.
    if (result.exitCode != 0 && result.problem.empty()) {
        std::ifstream err(errPath);
        std::stringstream text;
        text << err.rdbuf();
        result.problem = "exit status " + std::to_string(result.exitCode);
        if (const std::string last = LastLine(text.str()); !last.empty()) result.problem += ": " + last;
    }
    ParseReportOutput(output, result);
    // Comes last, because the error file read above lies in this folder.
    std::filesystem::remove_all(dir, ec);
    return result;
}

} // namespace app
