/*
 * Start picks the era's material once, hands it to the renderer and launches a routine that moves
 * the texture offset each frame. currentYear links the steps: until Start sets it, CurrentMaterial
 * returns null and nothing scrolls. Disabling rewinds the materials, and a later enable restarts
 * the scroll without choosing the era again.
 */
#include "game/minigames/BandAnimation.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/YearManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(BandAnimation)

namespace {
constexpr const char* MainTexture = "_MainTex";
} // namespace

engine::Material* BandAnimation::CurrentMaterial() const {
    // The lower bound also catches the -1 held before Start; a null entry in the list is passed on
    // as null, so callers test the result.
    if (currentYear < 0 || currentYear >= static_cast<int>(bandMaterials.size())) return nullptr;
    return bandMaterials[static_cast<size_t>(currentYear)];
}

void BandAnimation::Start() {
    // Set ahead of the early returns: after a failed Start, later enables still reach StartScroll,
    // which quietly does nothing without a material.
    started = true;
    if (bandMaterials.empty()) {
        engine::Log::Error("BandAnimation \"" + GetTransform().Path() +
                               "\": bandMaterials is empty; list one belt material per era. The belt keeps "
                               "its own look and does not scroll.",
                           this);
        return;
    }
    YearManager* years = YearManager::Instance();
    const int year = years ? years->GetYear() : 0;
    // Without a YearManager the year is 0, the first material; with four materials year 6 becomes
    // 3.
    currentYear = std::clamp(year, 0, static_cast<int>(bandMaterials.size()) - 1);
    engine::Material* material = CurrentMaterial();
    if (!material) {
        engine::Log::Error("BandAnimation \"" + GetTransform().Path() + "\": bandMaterials entry " +
                               std::to_string(currentYear) +
                               " names no material; the belt keeps its own look and does not scroll.",
                           this);
        return;
    }
    if (engine::MeshRenderer* renderer = bandRenderer.Get())
        renderer->SetSharedMaterial(material);
    else
        engine::Log::Warning(
            "BandAnimation \"" + GetTransform().Path() +
                "\": bandRenderer is not set; the era's material scrolls but no belt wears it.",
            this);
    StartScroll();
}

void BandAnimation::OnEnable() {
    // The first enable waits for Start, which picks the era's material first.
    if (started) StartScroll();
}

void BandAnimation::OnDisable() {
    scroll.Reset();
    // The offset is stored in the shared material, not in this component, so it would otherwise
    // outlast the belt.
    for (engine::Material* material : bandMaterials)
        if (material) material->SetTextureOffset(MainTexture, glm::vec2(0.0f));
}

void BandAnimation::StartScroll() {
    engine::Material* material = CurrentMaterial();
    if (!material) return;
    // Two loops running together would both step offset and double the speed.
    engine::StopRoutine(*this, scroll);
    scroll = engine::StartRoutine(*this, Scroll());
    // Reading the offset after the start is fine because Scroll first waits for the end of the
    // frame before using it.
    offset = material->GetTextureOffset(MainTexture);
}

engine::Routine BandAnimation::Scroll() {
    for (;;) {
        co_await engine::EndOfFrame();
        if (engine::Material* material = CurrentMaterial()) material->SetTextureOffset(MainTexture, offset);
        const GameConfig* config = GameConfig::Instance();
        const float speed = config ? config->BandTileAnimationSpeed : 0.0f;
        // A speed of 5 moves y by -0.05 a frame, one whole texture in 20 frames; without a
        // GameConfig the step is 0 and the belt stands still.
        offset.y += speed / -100.0f;
    }
}

} // namespace game
