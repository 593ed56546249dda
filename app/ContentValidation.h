#pragma once
// --validate-content: every content file, the animation controllers and the first scene, each
// problem on its own line of standard output, then a count.
#include <string>
#include <string_view>

namespace app {

/// Checks the content folder `contentRoot` and the scene `scene` that a run would start from; prints
/// every problem and returns 0 when there is no error, 1 otherwise.
int ValidateContent(const std::string& contentRoot, std::string_view scene);

} // namespace app
