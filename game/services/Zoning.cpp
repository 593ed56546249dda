/*
 * Keeps the current zone index in the prefs and moves colours between the zone lists and the live
 * scene. ChangeSkin copies the stored zone's colours into the main camera and render settings,
 * while SaveColors copies the other way. IncreaseColorIndex changes only the stored index, so
 * ChangeSkin must follow for the new zone to show.
 */
#include "game/services/Zoning.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

#include <string>

namespace game {

ENGINE_REGISTER_ASSET(Zoning)

namespace {

bool InRange(const std::vector<engine::Color>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

} // namespace

int Zoning::GetColorIndex() const {
    return engine::Prefs::GetInt(ZoneColorKey, 0);
}

void Zoning::IncreaseColorIndex() {
    const int next = GetColorIndex() + 1;
    // With three sky colours the index runs 0, 1, 2, 0. An empty list or a stored index past the
    // end gives 0 too; the length of fogColors plays no part.
    engine::Prefs::SetInt(ZoneColorKey, next >= static_cast<int>(skyboxColors.size()) ? 0 : next);
}

void Zoning::ChangeSkin() {
    const int i = GetColorIndex();
    // A stored index from a longer list, or a list left short, must not read past the end.
    if (!InRange(skyboxColors, i) || !InRange(fogColors, i))
        engine::Log::Warning("Zoning \"" + GetName() + "\": zone " + std::to_string(i) + " has " +
                             (InRange(skyboxColors, i) ? "" : "no background colour ") +
                             (InRange(fogColors, i) ? "" : "no fog colour ") + "(skyboxColors has " +
                             std::to_string(skyboxColors.size()) + ", fogColors " +
                             std::to_string(fogColors.size()) + "); those stay as they are");
    // Each colour is applied on its own, so a zone with only one of the two still changes that
    // one.
    if (engine::Camera* camera = engine::Camera::Main(); camera && InRange(skyboxColors, i))
        camera->backgroundColor = skyboxColors[static_cast<size_t>(i)];
    if (engine::RenderSettings* settings = engine::RenderSettings::Instance();
        settings && InRange(fogColors, i))
        settings->fogColor = fogColors[static_cast<size_t>(i)];
}

void Zoning::SaveColors(int index) {
    if (index < 0) {
        engine::Log::Warning("Zoning \"" + GetName() + "\": SaveColors(" + std::to_string(index) +
                             "): a zone index is 0 or more; nothing saved");
        return;
    }
    const auto slot = static_cast<size_t>(index);
    // Gaps are filled with black: saving zone 3 into a list of one entry adds black entries 1 to
    // 3, and entry 3 is then overwritten if there is a main camera.
    if (skyboxColors.size() <= slot) skyboxColors.resize(slot + 1, engine::Color::Black());
    if (fogColors.size() <= slot) fogColors.resize(slot + 1, engine::Color::Black());
    if (engine::Camera* camera = engine::Camera::Main()) skyboxColors[slot] = camera->backgroundColor;
    if (engine::RenderSettings* settings = engine::RenderSettings::Instance())
        fogColors[slot] = settings->fogColor;
}

} // namespace game
