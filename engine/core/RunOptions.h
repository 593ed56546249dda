#pragma once
// RunOptions: how the executable was asked to run, for the game to read (autoplay bot, number of
// levels, event tracing) and a few calls back into the executable (quit, script events). The app
// fills it before the first frame; tests may fill it themselves. Reached as world.Service<RunOptions>().
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class RunOptions final : public WorldService {
public:
    explicit RunOptions(World&) {}

    /// No window, no audio, fixed frame delta.
    bool headless = false;
    /// A bot plays (--autoplay).
    bool autoplay = false;
    /// Levels to play before quitting (--levels); 0: no bound.
    int levels = 0;
    /// Print `EVENT <name>` for every raise on the game's event bus (--trace-events).
    bool traceEvents = false;
    /// The run's seed (--seed, or drawn and logged).
    uint64_t seed = 0;
    /// Whether the log stays on after the first scene. Only a plain windowed run (no --headless,
    /// --script, --autoplay, --dump-state, --screenshot or --log-level) lets the game switch it off.
    bool keepLogs = true;

    /// The game registers this to let a script `raise NAME` one of its events. Returns false for a
    /// name it does not know (the script stops with an error). Empty: every `raise` is an error.
    std::function<bool(std::string_view eventName)> raiseEvent;

    /// Asks the executable to stop after this frame with `code` (for example when --levels are done).
    void RequestQuit(int code = 0) {
        quitRequested = true;
        exitCode = code;
    }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    [[nodiscard]] int ExitCode() const { return exitCode; }

private:
    bool quitRequested = false;
    int exitCode = 0;
};

} // namespace engine
