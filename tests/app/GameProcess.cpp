/*
 * Runs the game as a child process through the shell, with its output sent to files in a fresh
 * folder, and reads them back into a GameRun. A test usually puts a script into a TempDir with
 * WriteText, passes its path to RunGame, then picks the DUMP and EVENT lines out of the captured
 * text.
 */
#include "tests/app/GameProcess.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace apptest {

namespace {
// A file that can't be opened reads as empty; RunGame relies on this when standard output went
// elsewhere.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

std::string GameBinary() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game").string();
}

std::string TempDir(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("app_tests_" + name + "_" + std::to_string(getpid()));
    // Asking for the same name twice in one process empties the earlier folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("DUMP ", 0) == 0) dumps.push_back(nlohmann::json::parse(line.substr(5)));
    return dumps;
}

std::vector<std::string> Events(const std::string& out) {
    std::vector<std::string> events;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("EVENT ", 0) == 0) events.push_back(line.substr(6));
    return events;
}

GameRun RunGame(const std::string& arguments, const std::string& standardOutput) {
    static int runs = 0;
    const std::string dir = TempDir("run" + std::to_string(++runs));
    const std::string out = standardOutput.empty() ? dir + "/out" : standardOutput;
    // After 60 s timeout sends SIGTERM, and 5 s later SIGKILL if the game is still running.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout -k 5 60 '" + GameBinary() + "' " +
                                arguments + " >'" + out + "' 2>'" + dir + "/err' </dev/null";
    const int status = std::system(command.c_str());
    GameRun run;
    // -1 means the shell did not exit normally or could not be started.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(dir + "/out");
    run.err = ReadText(dir + "/err");
    std::filesystem::remove_all(dir);
    return run;
}

} // namespace apptest
