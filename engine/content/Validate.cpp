#include "engine/content/Validate.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/Template.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine::content {

namespace {

// Whatever a link leading out of the folder is (a template, an image, a whole folder), the game
// refuses to read through it; say so once per link, whether or not a field names it today.
void ReportLinksLeaving(const ContentLibrary& library, std::vector<Problem>& problems) {
    auto readByLibrary = [](const std::string& rel) {
        return rel.ends_with(".json") && !rel.starts_with("animations/");
    };
    const std::string& root = library.Root();
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec)) continue;
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (readByLibrary(rel)) continue; // reported where it is read
        std::string path;
        if (ResolveInContent(root, rel, path)) continue;
        problems.push_back({Severity::Error, library.DisplayPath(rel), "",
                            "a symbolic link that leads outside the content folder; the game refuses to "
                            "read through it (copy what it points at into the folder)"});
    }
}

std::vector<ContentCheck>& Checks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

} // namespace

void AddContentCheck(ContentCheck check) {
    auto& checks = Checks();
    if (check && std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

std::vector<Problem> ValidateAll(const std::string& contentRoot) {
    ContentLibrary library(contentRoot);
    (void)library.AllAssets();
    for (const std::string& rel : library.AllJsonFiles()) {
        const bool isTemplate =
            rel.starts_with("scenes/") || rel.starts_with("templates/") || rel.starts_with("levels/");
        if (isTemplate) (void)library.LoadTemplate(rel.substr(0, rel.size() - 5));
    }
    std::vector<Problem> problems = library.Problems();
    ReportLinksLeaving(library, problems);
    for (ContentCheck check : Checks())
        check(contentRoot, problems);
    return problems;
}

} // namespace engine::content
