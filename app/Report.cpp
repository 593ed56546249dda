/*
 * Plays the levels a scene lists, several times each, in child processes, and writes the figures
 * as a page and a JSON file. RunReport first settles what can fail early: the content folder, the
 * level list, the output paths and the probe script. A small pool of threads then draws job
 * numbers from an atomic counter, and each job fills a result slot allocated beforehand. The
 * outputs are built after the threads are joined, so they read the results without a lock.
 */
#include "app/Report.h"

#include "app/MainSceneCheck.h"
#include "app/ReportPage.h"
#include "engine/content/ContentRoot.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace app {

namespace {

/// Children at once: enough to keep a few cores busy, few enough not to starve the machine.
constexpr unsigned MaxParallelRuns = 4;

// Searches depth first and returns the first match, or null. The pointer leads into the tree
// passed in, so that document must outlive its use.
const nlohmann::json* FindLevelManager(const nlohmann::json& node) {
    if (node.is_object()) {
        if (node.value("type", "") == "LevelManager") return &node;
        for (const auto& [key, value] : node.items())
            if (const nlohmann::json* found = FindLevelManager(value)) return found;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (const nlohmann::json* found = FindLevelManager(value)) return found;
    }
    return nullptr;
}

// The parse is told not to throw: a missing file or broken JSON gives a discarded value, which is
// no object, so the path itself serves as the name.
std::string TemplateName(const std::string& contentRoot, const std::string& path) {
    std::ifstream file(contentRoot + "/" + path + ".json");
    const nlohmann::json level = nlohmann::json::parse(file, nullptr, false);
    if (level.is_object() && level.contains("name") && level["name"].is_string()) return level["name"];
    return path;
}

/// The executable to run the levels with: this very program.
std::string SelfPath(const std::string& argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? argv0 : self.string();
}

// Shared by the worker threads: the mutex covers both the counter and the printing, so counts rise
// in order and lines do not mix. A terminal gets one line redrawn in place, anything else gets a
// line per run.
class Progress {
public:
    explicit Progress(int total) : total(total), tty(isatty(fileno(stderr)) != 0) {}

    void Done(const ReportLevel& level, bool won) {
        std::lock_guard lock(mutex);
        ++done;
        constexpr int width = 30;
        // Integer division rounds down: 7 of 40 runs fill 7 * 30 / 40 = 5 marks and leave 25 dots.
        // A total of 0 shows a full bar instead of dividing by zero.
        const int filled = total > 0 ? done * width / total : width;
        std::fprintf(stderr, "%s[%s%s] %d/%d  level %d %s%s%s", tty ? "\r" : "",
                     std::string(filled, '#').c_str(), std::string(width - filled, '.').c_str(), done, total,
                     level.virtualLevel, level.name.c_str(), won ? "" : " (not won)", tty ? "\x1b[K" : "\n");
        if (tty && done == total) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

private:
    std::mutex mutex;
    int total;
    int done = 0;
    bool tty;
};

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails at this late point still shows in the
    // state tested below.
    file.close();
    return static_cast<bool>(file);
}

} // namespace

// Levels already read stay in the vector when a later entry fails, so its content counts only
// after a true return.
bool ReadReportLevels(const std::string& contentRoot, const std::string& scene,
                      std::vector<ReportLevel>& levels, std::string& error) {
    const std::string path = contentRoot + "/scenes/" + scene + ".json";
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot read the scene";
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (root.is_discarded()) {
        error = path + ": not valid JSON";
        return false;
    }
    const nlohmann::json* manager = FindLevelManager(root);
    if (!manager || !manager->contains("ages") || !(*manager)["ages"].is_array()) {
        error = path + ": no LevelManager with \"ages\" (a list of eras, each with its \"levels\")";
        return false;
    }
    levels.clear();
    // The shown number runs on across eras while the index restarts. With eras of 3 and 2 levels,
    // the second era's first level gets era 1, index 0 and shown number 4.
    int shown = 1;
    const nlohmann::json& ages = (*manager)["ages"];
    for (size_t era = 0; era < ages.size(); ++era) {
        const nlohmann::json& age = ages[era];
        if (!age.is_object() || !age.contains("levels") || !age["levels"].is_array()) {
            error = path + ": LevelManager ages[" + std::to_string(era) + "] has no \"levels\" list";
            return false;
        }
        const nlohmann::json& list = age["levels"];
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) {
                error = path + ": LevelManager ages[" + std::to_string(era) + "].levels[" +
                        std::to_string(i) + "] is not a template path";
                return false;
            }
            levels.push_back({static_cast<int>(era), static_cast<int>(i), shown++,
                              TemplateName(contentRoot, list[i].get<std::string>())});
        }
    }
    // A single era may have an empty list; the scene is refused when all of them together give no
    // level.
    if (levels.empty()) {
        error = path + ": LevelManager ages lists no level";
        return false;
    }
    return true;
}

// The result differs from the page's path in each case, so the JSON cannot overwrite the page:
// "a.html" gives "a.json" and "a.json" gives "a.json.json". The extension is compared exactly, so
// "a.HTML" gives "a.HTML.json".
std::string ReportJsonPath(const std::string& htmlPath) {
    std::filesystem::path path(htmlPath);
    const std::string ext = path.extension().string();
    if (ext == ".html" || ext == ".htm") return path.replace_extension(".json").string();
    return htmlPath + ".json";
}

int RunReport(const AppConfig& config) {
    const auto root = engine::content::FindContentRoot(config.contentDir, config.executablePath,
                                                       {GAME_SOURCE_DIR "/content"});
    if (!root) {
        std::fprintf(stderr, "game: --report: no content folder found (pass --content DIR)\n");
        return BadUsageExit;
    }
    const std::string scene = config.scene.empty() ? std::string(MainSceneName) : config.scene;
    std::vector<ReportLevel> levels;
    std::string error;
    if (!ReadReportLevels(*root, scene, levels, error)) {
        std::fprintf(stderr, "game: --report: %s\n", error.c_str());
        return BadUsageExit;
    }
    // The outputs are checked before minutes of play, not after.
    const std::string jsonPath = ReportJsonPath(config.reportPath);
    for (const std::string& path : {config.reportPath, jsonPath}) {
        // Append mode tests the path without cutting an existing report; a file that was not there
        // is created empty.
        std::ofstream probe(path, std::ios::app);
        if (!probe) {
            std::fprintf(stderr, "game: --report: cannot write %s\n", path.c_str());
            return BadUsageExit;
        }
    }

    std::error_code ec;
    // The process id keeps reports that run at the same time in separate folders. An error in
    // creating the folder is not tested here: it shows when the script cannot be written into it.
    const std::string work =
        (std::filesystem::temp_directory_path(ec) / ("game-report-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(work, ec);
    // Filled by position, so the order must follow the fields of ReportChildSettings. The scene is
    // passed as configured: when it is empty, PlayReportRun leaves out --scene.
    ReportChildSettings settings{SelfPath(config.executablePath),
                                 *root,
                                 config.scene,
                                 work,
                                 work + "/probe.txt",
                                 config.prefInts,
                                 config.prefFloats,
                                 config.prefStrings};
    if (!WriteDumpScript(settings.scriptPath, error)) {
        std::fprintf(stderr, "game: --report: %s\n", error.c_str());
        return BadUsageExit;
    }

    const int runs = config.reportRuns;
    std::vector<ReportLevelResult> results(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        results[i].level = levels[i];
        // Sized in full before a thread starts, because workers hold references into these vectors
        // and growing one would move its elements.
        results[i].runs.resize(static_cast<size_t>(runs));
    }
    const int total = static_cast<int>(levels.size()) * runs;
    // Run k of each level uses base seed + k, so levels are compared on the same seeds: three runs
    // without a configured seed use 1, 2 and 3.
    const uint64_t baseSeed = config.seed.value_or(1);
    std::fprintf(stderr, "game: --report: %zu levels, %d %s each\n", levels.size(), runs,
                 runs == 1 ? "run" : "runs");
    Progress progress(total);
    std::atomic<int> next{0};
    const auto worker = [&] {
        // Each number is handed out once, so no two threads write the same slot. With 3 runs a
        // level, job 7 is level 2, run 1. The number also names the run's own work folder.
        for (int job = next++; job < total; job = next++) {
            const size_t level = static_cast<size_t>(job / runs);
            const int run = job % runs;
            ReportRunResult& result = results[level].runs[static_cast<size_t>(run)];
            result = PlayReportRun(settings, levels[level], baseSeed + static_cast<uint64_t>(run), job);
            progress.Done(levels[level], result.won);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // thread.
    const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, MaxParallelRuns);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<unsigned>(threads, static_cast<unsigned>(total)); ++t)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();
    // Must follow the joins: children read the script and keep their data in this folder.
    std::filesystem::remove_all(work, ec);

    // The JSON file is attempted only after the page has been written.
    if (!WriteText(config.reportPath, ReportHtml(results, runs, *root)) ||
        !WriteText(jsonPath, ReportJson(results, runs).dump(2) + "\n")) {
        std::fprintf(stderr, "game: --report: cannot write %s or %s\n", config.reportPath.c_str(),
                     jsonPath.c_str());
        return BadUsageExit;
    }
    std::fprintf(stderr, "game: --report: wrote %s and %s\n", config.reportPath.c_str(), jsonPath.c_str());
    return 0;
}

} // namespace app
