/*
 * Turns a name written in content into a path in two stages. IsSafeContentName judges the text
 * alone and never touches the disk; ResolveInContent runs it first, then follows links and
 * compares the result with the root component by component. Only a name that passes both stages
 * yields a path.
 */
#include "engine/content/ContentPath.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine::content {

bool IsSafeContentName(std::string_view name, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty()) return refuse("the name is empty");
    if (name.front() == '/' || name.find(':') != std::string_view::npos)
        return refuse("absolute paths are not allowed; name it relative to the content folder");
    if (name.find('\\') != std::string_view::npos) return refuse("use '/' between folders");
    if (name.find('\0') != std::string_view::npos) return refuse("the name holds a NUL character");
    size_t start = 0;
    // The test is <= so that a trailing '/' gets one more pass: for "a/" start becomes 2, equal to
    // the size, and the empty part found there is refused. With < it would slip through.
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, (slash == std::string_view::npos ? name.size() : slash) - start);
        if (part.empty()) return refuse("empty folder name (\"//\" or a trailing '/')");
        if (part == "." || part == "..")
            return refuse("\".\" and \"..\" are not allowed; content names stay inside the content folder");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool ResolveInContent(const std::string& root, std::string_view name, std::string& path, std::string* why) {
    if (!IsSafeContentName(name, why)) return false;
    std::error_code ec;
    // Both sides with every link followed: a link inside the folder may point anywhere inside it.
    const fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) {
        if (why) *why = "the content folder \"" + root + "\" cannot be read";
        return false;
    }
    // weakly_canonical resolves the part that exists and only normalizes the rest, so a missing
    // file still gets a path here.
    const fs::path real = fs::weakly_canonical(base / fs::path(std::string(name)), ec);
    if (ec) {
        if (why) *why = "the path cannot be followed (" + ec.message() + ")";
        return false;
    }
    // Component-wise, so that "content2/x" is not taken for a file of "content".
    auto b = base.begin(), r = real.begin();
    for (; b != base.end() && r != real.end() && *b == *r; ++b, ++r) {
    }
    // A root that keeps its trailing '/' ends in an empty component, which has no match in the
    // resolved path; it counts as fully matched.
    const bool inside = b == base.end() || (b->empty() && std::next(b) == base.end());
    // Reaching the end of the resolved path means the name leads to the root folder itself, which
    // is refused too.
    if (!inside || r == real.end()) {
        if (why) *why = LeavesContentFolder;
        return false;
    }
    path = real.string();
    return true;
}

} // namespace engine::content
