#pragma once
// RenderSettings: the scene's sky, ambient light and fog. One per scene (the first active one counts);
// without one the renderer uses these defaults.
#include "engine/content/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/SceneSingleton.h"

#include <string>
#include <string_view>

namespace engine {

class Material;

/// The values the renderer reads, with the defaults of a scene without RenderSettings.
struct RenderEnvironment {
    Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};
    Color skyTopColor{0.35f, 0.55f, 0.85f, 1.0f};
    Color skyHorizonColor{0.8f, 0.87f, 0.95f, 1.0f};
    Color skyGroundColor{0.4f, 0.4f, 0.42f, 1.0f};
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStartDistance = 20.0f;
    float fogEndDistance = 150.0f;
};
inline constexpr RenderEnvironment DefaultRenderEnvironment{};

class RenderSettings : public SceneSingleton<RenderSettings> {
public:
    /// Light that reaches every surface, added to the directional light.
    Color ambientColor = DefaultRenderEnvironment.ambientColor;
    /// A Material with shader Sky; empty uses the three colours below.
    std::string skyMaterial;
    Color skyTopColor = DefaultRenderEnvironment.skyTopColor;
    Color skyHorizonColor = DefaultRenderEnvironment.skyHorizonColor;
    Color skyGroundColor = DefaultRenderEnvironment.skyGroundColor;
    /// Linear fog by distance from the camera, world units.
    bool fog = DefaultRenderEnvironment.fog;
    Color fogColor = DefaultRenderEnvironment.fogColor;
    float fogStartDistance = DefaultRenderEnvironment.fogStartDistance;
    float fogEndDistance = DefaultRenderEnvironment.fogEndDistance;

    BOOST_DESCRIBE_CLASS(RenderSettings, (SceneSingleton<RenderSettings>),
                         (ambientColor, skyMaterial, skyTopColor, skyHorizonColor, skyGroundColor, fog,
                          fogColor, fogStartDistance, fogEndDistance),
                         (), ())

    /// The current values, the sky material's colours in place of the sky colours when one is set.
    [[nodiscard]] RenderEnvironment Environment();

    /// The sky material, or null when none is named (or it is missing: logged once).
    [[nodiscard]] Material* SkyMaterial();
    /// Uses this sky material (not owned; assets outlive scenes). Null returns to the colours.
    void SetSkyMaterial(Material* material);

private:
    Material* sky = nullptr;
    std::string resolvedName;
    bool hasResolved = false;
    bool explicitSky = false;
};

} // namespace engine
