#pragma once
// The command line of `game`, with CLI11.
#include "app/AppConfig.h"

namespace app {

/// Parses argv into config. Returns -1 to go on running, otherwise the exit status to end with now:
/// 0 after --help, BadUsageExit after a bad option (the message names it and points at --help).
int ParseCommandLine(int argc, char** argv, AppConfig& config);

} // namespace app
