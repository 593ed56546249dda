#pragma once
// The running executable: the world with its content and preferences, the window (or none), sound,
// vibration, scripts, dumps and screenshots, and the frame loop.
#include "app/AppConfig.h"

namespace app {

/// Runs the game as `config` says and returns the process's exit status: 0 done, 1 a failure at run
/// time (content invalid, a screenshot that could not be made), BadUsageExit for bad input.
int Run(const AppConfig& config);

/// The whole program: the command line, then Run.
int Main(int argc, char** argv);

} // namespace app
