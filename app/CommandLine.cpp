/*
 * Turns argv into an AppConfig in two passes. CLI11 first matches the options, writing flags and
 * paths straight into config and the numbers as text into local strings. After the parse, the
 * helpers above the main function check those texts and the KEY=VALUE pairs and store the results,
 * and a few rules that join two options are tested. The first failure prints one message to stderr
 * and ends with BadUsageExit, so config may be half filled whenever the result is not -1.
 */
#include "app/CommandLine.h"

#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace app {

namespace {

/// Splits "KEY=VALUE"; the key must not be empty.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    // Cuts at the first '=', so a value may hold more of them: "name=a=b" gives "name" and "a=b".
    // "k=" passes with an empty value, while "=5" and "k" are refused with key and value left as
    // they were.
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

/// The whole text is one number, in range for T; a float must also be finite.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    // from_chars skips no spaces, takes no leading '+' and ignores the locale. It stops at the
    // first character that does not fit, hence the test against end: "12x" reads 12 but is
    // refused. The result goes to out once every test has passed, so a failure keeps the caller's
    // value.
    const char* end = text.data() + text.size();
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    // from_chars also reads "inf" and "nan" as floats, which the range error does not catch.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

/// "a whole number from MIN to MAX", for messages.
template <class T> std::string WholeRange(T min, T max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

/// A whole number within [min, max]; CLI11 alone would wrap "-1" into an unsigned option and let an
/// overlong number through.
template <class T> bool ParseWhole(const std::string& text, T min, T max, T& out) {
    // For an unsigned T, from_chars takes no minus sign, so "-1" fails in ParseNumber; for a
    // signed T it parses and the min test refuses it. "3.5" stops at the dot and fails too.
    T value{};
    if (!ParseNumber(text, value) || value < min || value > max) return false;
    out = value;
    return true;
}

} // namespace

int ParseCommandLine(int argc, char** argv, AppConfig& config) {
    CLI::App cli{"Runner-shooter: a squad runs, you steer, they shoot.", "game"};
    // With argc 0, argv[0] is a null pointer, which must not be made into a string.
    config.executablePath = argc > 0 ? argv[0] : "game";

    // The options below keep references to these locals and fill them during parse, so they must
    // live as long as cli does.
    std::string levelsText, framesText, seedText;
    std::vector<std::string> prefInts, prefFloats, prefStrings;

    cli.add_flag("--headless", config.headless,
                 "No window, no audio; fixed 1/60 s frames, as fast as it goes");
    cli.add_flag("--autoplay", config.autoplay,
                 "A bot plays: it starts each run, steers for the better gates, bars and finish blocks, and "
                 "goes on to the next level after each win");
    // The option pointer is kept because count() later tells "not given" from a given but empty
    // text.
    auto* levelsOption =
        cli.add_option("--levels", levelsText, "Play N levels, then exit (0: no bound)")->type_name("N");
    // CLI11 runs such checks inside parse, so a missing script file lands in the catch below, just
    // like an unknown option.
    cli.add_option("--script", config.scriptPath, "Input and checks from a script file")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", config.dumpState, "Print the state dump line (DUMP {json}) at exit");
    cli.add_flag("--trace-events", config.traceEvents,
                 "Print EVENT <name> for every raise on the game's event bus");
    auto* screenshotOption = cli.add_option(
        "--screenshot", config.screenshotPath,
        "Render offscreen (no display needed), write a 540x960 PNG after --frames (default 2), exit");
    auto* framesOption = cli.add_option("--frames", framesText, "Stop after N frames")->type_name("N");
    cli.add_flag(
        "--validate-content", config.validateContent,
        "Check every content file and the first scene; exit 0 when clean, 1 with the problems listed");
    cli.add_flag("--live-reload", config.liveReload,
                 "Reload the level when a content file changes (F5: at once); a content error shows on "
                 "screen and the level keeps running (default: on in windowed runs without a script)");
    cli.add_option("--content", config.contentDir, "Content folder (default: found beside the executable)")
        ->check(CLI::ExistingDirectory);
    auto* dataDirOption = cli.add_option(
        "--data-dir", config.dataDir,
        "Folder of the preference file (default: the user's data folder; headless: memory only); "
        "when it cannot be used, the run warns once and keeps preferences in memory");
    auto* seedOption =
        cli.add_option("--seed", seedText, "Seed of the run's random generator (default: drawn and logged)")
            ->type_name("N");
    cli.add_option("--log-level", config.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}, CLI::ignore_case));
    auto* sceneOption = cli.add_option(
        "--scene", config.scene, "First scene, a file of content/scenes/ that holds objects (default: Game)");
    auto* analyticsOption =
        cli.add_option("--analytics-endpoint", config.analyticsEndpoint,
                       "Send the analytics events to this http or https URL (default: GAME_ANALYTICS_ENDPOINT, else "
                       "\"analytics\": {\"endpoint\"} in the data folder's settings.json; none: they stay queued)")
            ->type_name("URL");
    auto* reportOption = cli.add_option("--report", config.reportPath,
                                        "Play every level headless with the bot (--runs times, different "
                                        "seeds), write a balance report page here and the same figures as "
                                        "JSON beside it (FILE.json), exit")
                             ->type_name("FILE.html");
    std::string runsText;
    auto* runsOption =
        cli.add_option("--runs", runsText, "Plays of each level for --report (default 1)")->type_name("K");
    // A vector option would otherwise go on taking the arguments after its first value. With extra
    // arguments off, each use takes one pair, and "--pref-int a=1 --pref-int b=2" collects two.
    cli.add_option("--pref-int", prefInts, "Set an integer preference before the first frame: KEY=N")
        ->allow_extra_args(false);
    cli.add_option("--pref-float", prefFloats, "Set a float preference before the first frame: KEY=X")
        ->allow_extra_args(false);
    cli.add_option("--pref-string", prefStrings, "Set a string preference before the first frame: KEY=S")
        ->allow_extra_args(false);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by throwing as well, with exit code 0; exit() then prints the help
        // text.
        if (e.get_exit_code() == 0) { // --help
            cli.exit(e);
            return 0;
        }
        // CLI11's own exit codes are dropped here, so a failed parse ends with the same status as
        // the checks further down.
        std::fprintf(stderr, "game: %s\nRun 'game --help' for the options.\n", e.what());
        return BadUsageExit;
    }

    // Returns the status as well as printing, so that a check can report and leave in one
    // statement.
    const auto bad = [](const std::string& option, const std::string& text, const std::string& form) {
        std::fprintf(stderr, "game: %s \"%s\": expected %s\n", option.c_str(), text.c_str(), form.c_str());
        return BadUsageExit;
    };
    // An empty value would quietly mean "not given" below: no screenshot, the default scene or folder.
    for (const auto& [option, form] :
         {std::pair{screenshotOption, "a file name"}, std::pair{dataDirOption, "a folder name"},
          std::pair{sceneOption, "a scene name"}})
        if (option->count() > 0 && option->as<std::string>().empty())
            return bad(option->get_name(), "", form);
    // rfind from position 0 can match only at the start, which makes it a prefix test. It is
    // case-sensitive, and a given but empty URL fails it too.
    if (analyticsOption->count() > 0 && config.analyticsEndpoint.rfind("http://", 0) != 0 &&
        config.analyticsEndpoint.rfind("https://", 0) != 0)
        return bad("--analytics-endpoint", config.analyticsEndpoint, "an http:// or https:// URL");
    if (reportOption->count() > 0 && config.reportPath.empty()) return bad("--report", "", "a file name");
    constexpr int maxRuns = 1000;
    // The missing --report is reported before the number is looked at, so "--runs abc" alone gets
    // the message about --report.
    if (runsOption->count() > 0) {
        if (reportOption->count() == 0) {
            std::fprintf(stderr, "game: --runs counts the plays of --report: pass --report FILE.html too\n");
            return BadUsageExit;
        }
        if (!ParseWhole(runsText, 1, maxRuns, config.reportRuns))
            return bad("--runs", runsText, WholeRange(1, maxRuns));
    }
    // These are the limits of the types themselves, so a larger number already fails in
    // from_chars: "2147483648" overflows the int of --levels. They serve mostly to name the range
    // in the message.
    constexpr int64_t maxFrames = std::numeric_limits<int64_t>::max();
    constexpr int maxLevels = std::numeric_limits<int>::max();
    constexpr uint64_t maxSeed = std::numeric_limits<uint64_t>::max();
    if (levelsOption->count() > 0 && !ParseWhole(levelsText, 0, maxLevels, config.levels))
        return bad("--levels", levelsText, WholeRange(0, maxLevels));
    if (framesOption->count() > 0 && !ParseWhole(framesText, int64_t{0}, maxFrames, config.frames))
        return bad("--frames", framesText, WholeRange(int64_t{0}, maxFrames));
    // Zero is a valid seed. Without the option config.seed is not touched, so a default of 0 is
    // not forced on the run.
    if (seedOption->count() > 0) {
        uint64_t seed = 0;
        if (!ParseWhole(seedText, uint64_t{0}, maxSeed, seed))
            return bad("--seed", seedText, WholeRange(uint64_t{0}, maxSeed));
        config.seed = seed;
    }

    constexpr int minInt = std::numeric_limits<int>::min(), maxInt = std::numeric_limits<int>::max();
    std::string key, value;
    // Pairs are stored in command line order and a repeated key is not merged: "a=1" then "a=2"
    // appends two entries. One bad pair ends the run, even after good ones were stored.
    for (const std::string& p : prefInts) {
        int n = 0;
        if (!SplitAssignment(p, key, value) || !ParseWhole(value, minInt, maxInt, n))
            return bad("--pref-int", p, "KEY=N (" + WholeRange(minInt, maxInt) + ")");
        config.prefInts.emplace_back(key, n);
    }
    for (const std::string& p : prefFloats) {
        float x = 0;
        // "1e39" is out of range for a float and "nan" is not finite, so both end here, as does an
        // empty value.
        if (!SplitAssignment(p, key, value) || !ParseNumber(value, x))
            return bad("--pref-float", p, "KEY=X (a finite number, at most about 3.4e38 in size)");
        config.prefFloats.emplace_back(key, x);
    }
    for (const std::string& p : prefStrings) {
        // The value is taken as it stands, so "k=" stores an empty string.
        if (!SplitAssignment(p, key, value)) return bad("--pref-string", p, "KEY=TEXT");
        config.prefStrings.emplace_back(key, value);
    }
    // Tested last because it needs both options in their final form; "--frames 0" without a
    // screenshot passes.
    if (config.frames == 0 && !config.screenshotPath.empty())
        return bad("--frames", "0", "at least 1 frame before a screenshot");
    // Not an exit status: it tells the caller to go on and run.
    return -1;
}

} // namespace app
