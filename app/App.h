#pragma once
// The running executable: the world with its content and preferences, the window (or none), sound,
// vibration, scripts, dumps and screenshots, and the frame loop.
#include "app/AppConfig.h"

namespace app {

/// Runs the game as `config` says and returns the process's exit status: 0 done; 1 content that
/// --validate-content found invalid, or an --autoplay --levels run that stopped before its levels
/// were won (said on stderr with the level and era it was in); BadUsageExit for bad input and for
/// what the run was asked for but could not do (a first scene that cannot start it, a script line
/// or a screenshot that failed, output that could not be written). A first stop signal ends the run
/// cleanly after its frame (0); a second one, or a frame that overruns the grace after it, ends it
/// at once (128 + the signal).
int Run(const AppConfig& config);

/// The whole program: the command line, then Run.
int Main(int argc, char** argv);

} // namespace app
