#include "app/ContentValidation.h"

#include "app/MainSceneCheck.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

#include <cstdio>
#include <vector>

namespace app {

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
