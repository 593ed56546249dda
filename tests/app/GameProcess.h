#pragma once
// Runs the built `game` binary (beside this test program in the build's bin/) and collects what it
// printed and how it ended.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace apptest {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// The game binary's path: bin/game next to the running test program.
[[nodiscard]] std::string GameBinary();
/// Runs `game <arguments>` through the shell (arguments are not quoted for you) with the display
/// variables unset, so nothing ever opens a window. A run that hangs is ended after a minute and
/// reads as exit status 124. `standardOutput`: where the game's standard output goes instead of
/// GameRun::out ("/dev/full" for a device that refuses every write).
[[nodiscard]] GameRun RunGame(const std::string& arguments, const std::string& standardOutput = {});
/// A fresh temporary folder for one test.
[[nodiscard]] std::string TempDir(const std::string& name);
void WriteText(const std::string& path, const std::string& text);
/// Every `DUMP {json}` line of a run's output, parsed, in order.
[[nodiscard]] std::vector<nlohmann::json> Dumps(const std::string& out);
/// Every `EVENT <name>` line of a run's output (--trace-events), the names in order.
[[nodiscard]] std::vector<std::string> Events(const std::string& out);

} // namespace apptest
