/*
 * Dresses a speed band by the sign of its speed and scrolls its texture. OnEnable picks the facing
 * and the material, then starts the Scroll routine, which writes the offset into the renderer's
 * shared material at each end of frame; OnDisable sets that material's offset back to zero.
 */
#include "game/track/SpeedObstacle.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConfig.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(SpeedObstacle)

namespace {
constexpr const char* MainTexture = "_MainTex";
} // namespace

void SpeedObstacle::OnEnable() {
    const bool speedsUp = speed >= 0.0f;
    // A speed of 3 or 0 takes entry 0 and a half turn; -3 takes entry 1 and no turn.
    const size_t entry = speedsUp ? 0 : 1;
    GetTransform().SetEulerAngles(speedsUp ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f));
    engine::MeshRenderer* renderer = meshRenderer.Get();
    const GameConfig* config = GameConfig::Instance();
    if (renderer && config) {
        if (entry < config->SpeedBandMaterials.size() && config->SpeedBandMaterials[entry])
            renderer->SetSharedMaterial(config->SpeedBandMaterials[entry]);
        else
            engine::Log::Warning("SpeedObstacle '" + GetGameObject().GetName() +
                                     "': GameConfig.SpeedBandMaterials has no material at entry " +
                                     std::to_string(entry) +
                                     " (0 for bands that speed up, 1 for bands that " +
                                     "slow down); the band keeps its own material.",
                                 &GetGameObject());
    }
    // Two routines at once would step the offset twice per frame and double the scroll speed.
    engine::StopRoutine(*this, scroll);
    scroll = engine::StartRoutine(*this, Scroll());
}

void SpeedObstacle::OnDisable() {
    // Only the material is reset. The offset member keeps its value, so the next enable scrolls on
    // from there.
    if (engine::MeshRenderer* renderer = meshRenderer.Get())
        if (engine::Material* shared = renderer->SharedMaterial())
            shared->SetTextureOffset(MainTexture, glm::vec2(0.0f));
}

// Endless by design; it suspends once per pass, and the renderer is looked up again each time
// because it may be gone by then.
engine::Routine SpeedObstacle::Scroll() {
    for (;;) {
        co_await engine::EndOfFrame();
        if (engine::MeshRenderer* renderer = meshRenderer.Get())
            if (engine::Material* shared = renderer->SharedMaterial())
                shared->SetTextureOffset(MainTexture, offset);
        // The step is per frame, not per second, so the scroll speed follows the frame rate: 100
        // frames move the texture by 1 along v.
        offset.y -= ScrollStep;
    }
}

} // namespace game
