// Stop signals reach the game binary from its very start: a second SIGTERM ends even a run that is
// stuck, with the conventional status.
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

TEST(GameStopSignal, SecondSigtermEndsARunStuckReadingItsScript) {
    // The script is a pipe nobody writes to: the run stays stuck reading it, as in an endless frame.
    const std::string dir = apptest::TempDir("stuck");
    const std::string fifo = dir + "/script";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string command = "exec env -u DISPLAY -u WAYLAND_DISPLAY '" + apptest::GameBinary() +
                                "' --headless --script '" + fifo + "' >/dev/null 2>'" + dir + "/err'";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);

    // Opening our end succeeds once the game has opened its own, after its handlers are in place.
    int writer = -1;
    for (int i = 0; i < 1000 && writer < 0; ++i) {
        writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer < 0) std::this_thread::sleep_for(10ms);
    }
    ASSERT_GE(writer, 0) << "the game never opened its script";
    kill(pid, SIGTERM);
    std::this_thread::sleep_for(100ms);
    kill(pid, SIGTERM);

    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 300 && ended == 0; ++i) {
        ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(10ms);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(writer);
    ASSERT_NE(ended, 0) << "the second SIGTERM did not end the run within 3 s";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by the handler";
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    std::stringstream err;
    err << std::ifstream(dir + "/err").rdbuf();
    EXPECT_NE(err.str().find("a second stop signal"), std::string::npos) << err.str();
}

} // namespace
