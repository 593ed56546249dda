#pragma once
// The one way a name written in content becomes a file on disk: relative to the content folder,
// with '/', and, once every symbolic link is followed, still inside that folder. Templates,
// includes, scenes, data assets, animation controllers, images and sounds all go through here.
#include <string>
#include <string_view>

namespace engine::content {

/// Whether `name` may name something inside the content folder: not empty, relative, '/' between
/// folders, no empty, "." or ".." part, no ':' or NUL. On refusal `why` (when given) says why.
[[nodiscard]] bool IsSafeContentName(std::string_view name, std::string* why = nullptr);

/// The file `name` reaches inside the folder `root`, every symbolic link followed, in `path`.
/// False (with `why`) when the name is not safe or what it reaches lies outside `root`. The file
/// itself need not exist; the caller reports a missing one. Touches the disk: load time only.
[[nodiscard]] bool ResolveInContent(const std::string& root, std::string_view name, std::string& path,
                                    std::string* why = nullptr);

/// Why ResolveInContent refuses a name that leaves the folder through a link.
inline constexpr const char* LeavesContentFolder =
    "it leads outside the content folder (through a symbolic link)";

} // namespace engine::content
