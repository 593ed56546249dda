#include "app/CommandLine.h"

#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

namespace app {

namespace {

/// Splits "KEY=VALUE"; the key must not be empty.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace

int ParseCommandLine(int argc, char** argv, AppConfig& config) {
    CLI::App cli{"Runner-shooter: a squad runs, you steer, they shoot.", "game"};
    config.executablePath = argc > 0 ? argv[0] : "game";

    uint64_t seed = 0;
    std::vector<std::string> prefInts, prefFloats, prefStrings;

    cli.add_flag("--headless", config.headless,
                 "No window, no audio; fixed 1/60 s frames, as fast as it goes");
    cli.add_flag("--autoplay", config.autoplay,
                 "A bot plays: it starts each run and steers the squad from side to side");
    cli.add_option("--levels", config.levels, "Play N levels, then exit (0: no bound)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--script", config.scriptPath, "Input and checks from a script file")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", config.dumpState, "Print the state dump line (DUMP {json}) at exit");
    cli.add_flag("--trace-events", config.traceEvents,
                 "Print EVENT <name> for every raise on the game's event bus");
    cli.add_option(
        "--screenshot", config.screenshotPath,
        "Render offscreen (no display needed), write a 540x960 PNG after --frames (default 2), exit");
    cli.add_option("--frames", config.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_flag("--validate-content", config.validateContent,
                 "Check every content file; exit 0 when clean, 1 with the problems listed");
    cli.add_option("--content", config.contentDir, "Content folder (default: found beside the executable)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--data-dir", config.dataDir,
                   "Folder of the preference file (default: the user's data folder; headless: memory only)");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the run's random generator (default: drawn and logged)");
    cli.add_option("--log-level", config.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}, CLI::ignore_case));
    cli.add_option("--scene", config.scene,
                   "First scene (default: Game if content/scenes/Game.json exists, else Showcase)");
    cli.add_option("--pref-int", prefInts, "Set an integer preference before the first frame: KEY=N")
        ->allow_extra_args(false);
    cli.add_option("--pref-float", prefFloats, "Set a float preference before the first frame: KEY=X")
        ->allow_extra_args(false);
    cli.add_option("--pref-string", prefStrings, "Set a string preference before the first frame: KEY=S")
        ->allow_extra_args(false);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) { // --help
            cli.exit(e);
            return 0;
        }
        std::fprintf(stderr, "game: %s\nRun 'game --help' for the options.\n", e.what());
        return BadUsageExit;
    }
    if (seedOption->count() > 0) config.seed = seed;

    const auto bad = [](const std::string& option, const std::string& text, const char* form) {
        std::fprintf(stderr, "game: %s \"%s\": expected %s\n", option.c_str(), text.c_str(), form);
        return BadUsageExit;
    };
    std::string key, value;
    for (const std::string& p : prefInts) {
        int n = 0;
        if (!SplitAssignment(p, key, value) || !ParseNumber(value, n))
            return bad("--pref-int", p, "KEY=N (an integer)");
        config.prefInts.emplace_back(key, n);
    }
    for (const std::string& p : prefFloats) {
        float x = 0;
        if (!SplitAssignment(p, key, value) || !ParseNumber(value, x))
            return bad("--pref-float", p, "KEY=X (a number)");
        config.prefFloats.emplace_back(key, x);
    }
    for (const std::string& p : prefStrings) {
        if (!SplitAssignment(p, key, value)) return bad("--pref-string", p, "KEY=TEXT");
        config.prefStrings.emplace_back(key, value);
    }
    if (config.frames == 0 && !config.screenshotPath.empty())
        return bad("--frames", "0", "at least 1 frame before a screenshot");
    return -1;
}

} // namespace app
