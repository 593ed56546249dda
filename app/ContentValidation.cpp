#include "app/ContentValidation.h"

#include "app/MainSceneCheck.h"
#include "engine/anim/Anim.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace app {

namespace {

// Animation controllers have their own format, which engine/content cannot read: check them here.
void ValidateAnimations(const std::string& root, std::vector<engine::content::Problem>& problems) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(root) / "animations";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // A link leading out of the folder is never read; ValidateAll reports it.
        std::string resolved;
        if (!engine::content::ResolveInContent(root, "animations/" + file.filename().string(), resolved))
            continue;
        std::ifstream in(resolved, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::LogCapture capture; // the parser logs each problem; keep them as problems too
        const std::string source = "animations/" + file.filename().string();
        if (!engine::ParseAnimatorController(text, file.stem().string(), source)) {
            for (const engine::LogLine& line : capture.Lines())
                if (line.level == engine::LogLevel::Error) {
                    std::string what = line.text;
                    if (what.rfind(source + ": ", 0) == 0) what.erase(0, source.size() + 2);
                    problems.push_back({engine::content::Severity::Error, source, "", what});
                }
            if (capture.Lines().empty())
                problems.push_back(
                    {engine::content::Severity::Error, source, "", "not a valid animation controller"});
        }
    }
}

} // namespace

int ValidateContent(const std::string& contentRoot, std::string_view scene) {
    // Layer names come from the physics settings, which a world reads: with one current, templates
    // that name a layer compile as they do in a run. Its library also answers the first-scene check;
    // logging stays off while it reads, as the validator reports the same problems itself.
    engine::content::ContentLibrary scenes(contentRoot);
    engine::World layersWorld;
    const bool logging = engine::Log::IsEnabled();
    engine::Log::SetEnabled(false);
    scenes.Install(layersWorld);
    layersWorld.Service<engine::PhysicsWorld>();
    engine::Log::SetEnabled(logging);

    auto problems = engine::content::ValidateAll(contentRoot);
    ValidateAnimations(contentRoot, problems);
    engine::Log::SetEnabled(false);
    auto problem = CheckMainScene(scenes, scene);
    engine::Log::SetEnabled(logging);
    if (problem) problems.push_back(std::move(*problem));
    size_t errors = 0;
    for (const auto& p : problems) {
        std::fprintf(
            stdout, "%s %s\n",
            p.severity == engine::content::Severity::Error ? "error:" : "warning:", p.ToString().c_str());
        if (p.severity == engine::content::Severity::Error) ++errors;
    }
    std::fprintf(stdout, "%s: %zu error(s), %zu warning(s)\n", contentRoot.c_str(), errors,
                 problems.size() - errors);
    return errors == 0 ? 0 : 1;
}

} // namespace app
