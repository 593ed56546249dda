#pragma once
// Reads an AnimatorController from its JSON text (the format is described in AnimatorController.h).
#include "engine/content/Problem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorController;

/// Parses a controller. `name` becomes its name, `source` (a file path) starts every message.
/// Each problem is logged as an error "<source>: <place>: <what>", all of them, not just the first;
/// the result is then null. With `problems`, they are appended there instead of logged (the
/// validator's way). Allocates; call at load time only.
[[nodiscard]] std::shared_ptr<const AnimatorController>
ParseAnimatorController(std::string_view text, std::string_view name, std::string_view source,
                        std::vector<content::Problem>* problems = nullptr);

} // namespace engine
