#pragma once
// Where the content folder is: an explicit directory (--content DIR), else content/ beside the
// executable or in any folder above it, else content/ in one of the fallback folders (the source
// tree, for tests and runs from the build directory).
#include <optional>
#include <string>
#include <vector>

namespace engine::content {

/// The content folder, or nothing (an explicit directory that does not exist is reported).
[[nodiscard]] std::optional<std::string> FindContentRoot(const std::string& explicitDir,
                                                         const std::string& executablePath,
                                                         const std::vector<std::string>& fallbackDirs = {});

} // namespace engine::content
