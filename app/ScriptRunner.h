#pragma once
// Runs a parsed script against a host, one frame at a time: before each frame, BeforeFrame runs the
// commands that take no time and stops at the first that spends frames (wait, frames, drag).
#include "app/Script.h"
#include "app/ScriptHost.h"

#include <string>
#include <vector>

namespace app {

class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host)
        : commands(std::move(commands)), host(&host) {}

    /// Call before each frame of `delta` real seconds. False when a command failed: error holds
    /// "<source>:<line>: ..." and the run should stop.
    bool BeforeFrame(double delta);
    /// Every command has run.
    [[nodiscard]] bool Finished() const { return next >= commands.size() && !busy; }
    [[nodiscard]] const std::string& Error() const { return error; }
    /// Prefixes error messages, usually the script's path.
    void SetSource(std::string value) { source = std::move(value); }

private:
    bool Fail(const ScriptCommand& command, const std::string& why);
    /// Starts the command; true when it spends frames from now on.
    bool Begin(const ScriptCommand& command, bool& ok);
    /// Gives the frame about to run to the command that spends frames; false when it needs no more.
    bool Consume(double delta);

    std::vector<ScriptCommand> commands;
    ScriptHost* host;
    std::string source = "script";
    std::string error;
    size_t next = 0;
    bool busy = false;       // commands[next - 1] spends frames
    double remaining = 0.0;  // wait: seconds left
    int framesLeft = 0;      // frames: frames left
    double elapsed = 0.0;    // drag: seconds since the finger went down
    bool dragMoving = false; // drag: the first frame (finger at the start) has run
    bool lifting = false;    // drag: reached the end, lift before the next frame
};

} // namespace app
