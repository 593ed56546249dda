#pragma once
// Whether a scene can start a run: a run (windowed or headless) and the content validator ask the
// same question, so they agree on what is wrong.
#include "engine/content/Problem.h"

#include <optional>
#include <string_view>

namespace engine::content {
class ContentLibrary;
}

namespace app {

/// The first scene when the command line names none.
inline constexpr std::string_view MainSceneName = "Game";

/// Why the scene `name` ("Game", for content/scenes/Game.json) of `library` cannot start a run: a
/// name that leaves the content folder, a missing or empty file, one that cannot be read, one that
/// holds no objects. Nothing when it can. Reads and compiles the scene's template; problems inside
/// it are reported to the library as usual, the returned one is not.
[[nodiscard]] std::optional<engine::content::Problem> CheckMainScene(engine::content::ContentLibrary& library,
                                                                     std::string_view name);

} // namespace app
