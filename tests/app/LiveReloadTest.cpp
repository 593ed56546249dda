// Live reload in a running game: a content file changed on disk is checked, then the running scene
// is built again from it; a broken file leaves the level running and says what is wrong.
#include "app/LiveReload.h"
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Runs the game as a child process and edits its content while it plays, then tests the folder
// watcher by itself. `LiveReloadRun` gives a test a private copy of the content, and `RunningGame`
// starts the game on it and gathers its output in one growing string. The test takes turns writing
// a file and waiting for the matching message, then calls `Stop`, which reads the rest and returns
// the exit status. `ContentWatcher` needs no process: its tests change a small folder and call
// `Scan` or `Poll` directly.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The game running in the background, its standard output and error read as they come.
class RunningGame {
public:
    explicit RunningGame(const std::string& arguments) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            // Both streams go into the same pipe, so messages and dumps end up in `output`
            // together.
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            // `exec` replaces the shell, and `env` in turn replaces itself with the game, so `pid`
            // is the game's own and the signals sent to it reach the game.
            const std::string command = "exec env -u DISPLAY -u WAYLAND_DISPLAY '" + apptest::GameBinary() +
                                        "' " + arguments + " </dev/null";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only when `execl` fails. `_exit` ends the child without running the exit
            // handlers or flushing the buffers it inherited from the test program.
            _exit(127);
        }
        // The parent must give up its write end: while it stays open, `read` never reports the end
        // of the output after the game has gone.
        close(fds[1]);
        readEnd = fds[0];
    }
    ~RunningGame() {
        // A failed ASSERT leaves the test before `Stop`, and the game would then run on. After
        // `Stop` the process has been reaped, so `exited` keeps its old number from being
        // signalled.
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (readEnd >= 0) close(readEnd);
    }

    /// Reads until `text` has appeared after `from` or `seconds` pass; where it starts, or npos.
    size_t WaitFor(const std::string& text, size_t from = 0, double seconds = 30.0) {
        // The deadline is fixed once, and each pass waits only for the time left, so steady output
        // that never matches cannot stretch the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            // The search starts at `from` again after every read, so a message split over two
            // reads is still found.
            if (const size_t at = output.find(text, from); at != std::string::npos) return at;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return std::string::npos;
        }
    }

    /// Asks the game to stop, then reads what is left; its exit status.
    int Stop() {
        kill(pid, SIGTERM);
        // The output is drained before `waitpid`, because a game blocked on a full pipe could not
        // exit. The loop ends at the end of the output or after 30 seconds of silence.
        while (ReadSome(30000)) {
        }
        int status = 0;
        waitpid(pid, &status, 0);
        exited = true;
        // A game ended by a signal has no exit status and gives -1, which fails a comparison with
        // 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    bool ReadSome(int milliseconds) {
        pollfd p{readEnd, POLLIN, 0};
        // A timeout and a poll error both count as nothing read. When the writer has closed,
        // `poll` returns at once and the `read` below gives 0.
        if (poll(&p, 1, milliseconds) <= 0) return false;
        char buffer[4096];
        const ssize_t n = read(readEnd, buffer, sizeof buffer);
        if (n <= 0) return false;
        output.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid = -1;
    int readEnd = -1;
    bool exited = false;
};

class LiveReloadRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = apptest::TempDir("live_reload");
        content = dir + "/content";
        fs::copy(GAME_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        scene = content + "/scenes/Game.json";
        sceneText = ReadAll(scene);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Arguments() const {
        // The frame count is far beyond what the test needs, so the run lasts until `Stop`;
        // `--dump-state` then supplies the one dump that the test reads.
        return "--headless --live-reload --seed 3 --frames 100000000 --dump-state --content '" + content +
               "' --pref-int LevelIndexKey=2";
    }

    std::string dir, content, scene, sceneText;
};

TEST_F(LiveReloadRun, BrokenFileKeepsTheLevelRunningAndShowsTheErrorUntilAFixReloads) {
    RunningGame game(Arguments());
    // The scene is broken only after the game says it is watching, so the edit cannot come before
    // the watch begins.
    ASSERT_NE(game.WaitFor("live reload: watching"), std::string::npos) << game.output;

    apptest::WriteText(scene, "{ \"objects\": [ broken");
    const size_t failed = game.WaitFor("content error(s); the running level stays");
    ASSERT_NE(failed, std::string::npos) << game.output;
    // The message names the file, and no reload happened.
    EXPECT_NE(game.output.find("Game.json", failed), std::string::npos) << game.output.substr(failed);
    EXPECT_EQ(game.output.find("reloading scene"), std::string::npos) << game.output;

    // Still running: a fixed file is noticed and the level is built again.
    apptest::WriteText(scene, sceneText);
    // Searching from `failed` accepts only a reload reported after the error.
    const size_t reloaded = game.WaitFor("content is clean, reloading scene \"Game\"", failed);
    ASSERT_NE(reloaded, std::string::npos) << game.output.substr(failed);

    EXPECT_EQ(game.Stop(), 0) << game.output;
    const auto dumps = apptest::Dumps(game.output);
    ASSERT_EQ(dumps.size(), 1u) << game.output;
    EXPECT_EQ(dumps[0]["scene"], "Game");
    // Stored progress lives in the preferences, which the reload keeps.
    EXPECT_EQ(dumps[0]["prefs"]["LevelIndexKey"], 2) << dumps[0].dump();
}

TEST_F(LiveReloadRun, HeadlessRunsDoNotWatchUnlessAsked) {
    apptest::WriteText(dir + "/s.txt", "frames 2\n");
    const apptest::GameRun run =
        apptest::RunGame("--headless --script " + dir + "/s.txt --content '" + content + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("live reload"), std::string::npos) << run.err;
}

// The watcher alone, on a folder of its own.
class ContentWatcher : public ::testing::Test {
protected:
    void SetUp() override {
        root = apptest::TempDir("watcher");
        fs::create_directories(root + "/templates");
        apptest::WriteText(root + "/templates/A.json", "{}");
        apptest::WriteText(root + "/B.json", "[]");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root;
};

TEST_F(ContentWatcher, ReportsEachKindOfChangeOnceByRelativeName) {
    app::LiveReload watcher(root);
    // Files already there when the watcher is made are its starting point, not changes.
    EXPECT_FALSE(watcher.Scan());

    struct Case {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    // The cases run in order on one watcher, so each change is measured against the folder the
    // previous case left behind.
    const Case cases[] = {
        {"rewritten", [&] { apptest::WriteText(root + "/templates/A.json", "{ }"); }, "templates/A.json"},
        {"added", [&] { apptest::WriteText(root + "/templates/C.json", "{}"); }, "templates/C.json"},
        {"removed", [&] { fs::remove(root + "/B.json"); }, "B.json"},
    };
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(watcher.Scan()) << c.what;
        EXPECT_EQ(watcher.Changed(), std::vector<std::string>{c.expected}) << c.what;
        EXPECT_FALSE(watcher.Scan()) << c.what << ": reported twice";
    }
}

// The time is passed in, so no sleeping is needed. The edit must survive the early call at half an
// interval and be reported at the full interval counted from 10.0.
TEST_F(ContentWatcher, PollWalksOnlyOncePerInterval) {
    app::LiveReload watcher(root);
    EXPECT_FALSE(watcher.Poll(10.0));
    apptest::WriteText(root + "/B.json", "[1]");
    EXPECT_FALSE(watcher.Poll(10.0 + app::LiveReload::PollInterval / 2)) << "walked before the interval";
    EXPECT_TRUE(watcher.Poll(10.0 + app::LiveReload::PollInterval));
}

TEST_F(ContentWatcher, AMissingFolderIsQuiet) {
    app::LiveReload watcher(root + "/nowhere");
    EXPECT_FALSE(watcher.Scan());
}

} // namespace
