/*
 * Tries the candidate places in order and returns the first existing directory as a normalized
 * path. Lookup errors go into an error code and count as "not there".
 */
#include "engine/content/ContentRoot.h"

#include "engine/log/Log.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace engine::content {

std::optional<std::string> FindContentRoot(const std::string& explicitDir, const std::string& executablePath,
                                           const std::vector<std::string>& fallbackDirs) {
    std::error_code ec;
    if (!explicitDir.empty()) {
        if (fs::is_directory(explicitDir, ec))
            return fs::absolute(explicitDir, ec).lexically_normal().string();
        Log::Error("Content folder \"" + explicitDir +
                   "\" does not exist; give --content an existing folder.");
        // An explicit folder that is missing ends the search, so a mistyped option never silently
        // picks up another folder.
        return std::nullopt;
    }
    if (!executablePath.empty()) {
        // For /a/b/game this tries /a/b/content, /a/content, then /content.
        fs::path dir = fs::absolute(executablePath, ec).parent_path();
        while (!dir.empty()) {
            if (fs::is_directory(dir / "content", ec)) return (dir / "content").lexically_normal().string();
            // The filesystem root is its own parent; without this stop the loop would never end.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    for (const std::string& fallback : fallbackDirs) {
        const fs::path candidate = fs::path(fallback) / "content";
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return std::nullopt;
}

} // namespace engine::content
