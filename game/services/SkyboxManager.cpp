/*
 * Matches the scene's sky and fog to an era. Start reads the current era once and hands it to
 * ApplyEra, which is public and can be called again for another era. The last era passed is kept
 * in appliedEra, which the published state reads.
 */
#include "game/services/SkyboxManager.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/YearManager.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(SkyboxManager)

namespace {

/// The era as the era manager reads it; without one in the scene, the stored index, clamped alike.
int CurrentEra() {
    if (YearManager* years = YearManager::Instance()) return years->GetYear();
    return std::clamp(engine::Prefs::GetInt(YearManager::YearKey, 0), 0, YearManager::MaxReadYear);
}

// The list must not be empty, so callers test that first. With three entries, index 5 gives entry
// 2 and index -1 gives entry 0.
template <class T> const T& ClampedAt(const std::vector<T>& list, int index) {
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

void SkyboxManager::OnEnable() {
    published = engine::StateRegistry::Publish("Skybox",
                                               [this](engine::StateWriter& w) { w.Int("era", appliedEra); });
}

void SkyboxManager::OnDisable() {
    published.Reset();
}

void SkyboxManager::Start() {
    ApplyEra(CurrentEra());
}

void SkyboxManager::ApplyEra(int era) {
    // Set before the checks, so the state dump shows the requested era even when no sky could be
    // applied.
    appliedEra = era;
    engine::RenderSettings* settings = engine::RenderSettings::Instance();
    if (!settings) {
        engine::Log::Warning(
            "SkyboxManager on \"" + GetTransform().Path() +
                "\": the scene has no RenderSettings, so the sky stays the renderer's default",
            this);
        return;
    }
    if (skyboxes.empty()) {
        engine::Log::Warning("SkyboxManager on \"" + GetTransform().Path() +
                                 "\": skyboxes is empty; the scene keeps its own sky",
                             this);
    } else if (engine::Material* sky = ClampedAt(skyboxes, era)) {
        settings->SetSkyMaterial(sky);
    } else {
        engine::Log::Warning("SkyboxManager on \"" + GetTransform().Path() + "\": no sky material for era " +
                                 std::to_string(era) + "; the scene keeps its own sky",
                             this);
    }
    // Fog does not depend on the sky: it is applied even when the sky list is empty or its entry
    // is null.
    if (!fogColors.empty()) settings->fogColor = ClampedAt(fogColors, era);
}

} // namespace game
