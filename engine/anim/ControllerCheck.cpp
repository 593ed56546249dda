// The validator's check of the animation controllers: engine/content cannot read their format, so
// this module adds the check to every content validation.
#include "engine/anim/ControllerParser.h"
#include "engine/content/ContentPath.h"
#include "engine/content/Validate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {

void CheckControllers(const std::string& root, std::vector<content::Problem>& problems) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(root) / "animations";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string rel = "animations/" + file.filename().string();
        // A link leading out of the folder is never read; the validator reports it.
        std::string resolved;
        if (!content::ResolveInContent(root, rel, resolved)) continue;
        const std::string source = "content/" + rel; // as the validator names every other file
        std::ifstream in(resolved, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t before = problems.size();
        if (!ParseAnimatorController(text, file.stem().string(), source, &problems) &&
            problems.size() == before)
            problems.push_back({content::Severity::Error, source, "", "not a valid animation controller"});
    }
}

const content::ContentCheckRegistration registration{&CheckControllers};

} // namespace

} // namespace engine
