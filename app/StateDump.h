#pragma once
// The state dump: one line `DUMP {json}` whose object holds exactly frame, gameTime, realTime,
// timeScale, scene, prefs (every preference key with its value) and state: what components published
// in StateRegistry, plus state.AudioSystem.recent and state.HapticSystem.recent, the sounds and
// vibrations of the last second.
#include <string>

namespace engine {
class World;
}

namespace app {

/// Seconds of history the dump reports for sounds and vibrations.
inline constexpr double DumpHistorySeconds = 1.0;

/// The JSON object of the dump (without the "DUMP " prefix), on one line.
[[nodiscard]] std::string DumpJson(engine::World& world);
/// Prints "DUMP {json}" and a newline to standard output and flushes it. False with error saying why
/// when standard output refused the line (a full disk, a closed pipe).
bool PrintDump(engine::World& world, std::string& error);

} // namespace app
