/*
 * Picks the sky material and puts its three colours over the scene's own; a material given to
 * SetSkyMaterial wins over the one named in skyMaterial.
 */
#include "engine/render/RenderSettings.h"

#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/NamedAssets.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RenderSettings)

Material* RenderSettings::SkyMaterial() {
    if (explicitSky) return sky;
    // Looks the name up only when it has changed; a null result is kept too, so a missing material
    // is not searched for every frame.
    if (!hasResolved || resolvedName != skyMaterial) {
        hasResolved = true;
        resolvedName = skyMaterial;
        sky = GetWorld().Service<NamedAssets<Material>>().Find(skyMaterial, GetTransform().Path());
    }
    return sky;
}

RenderEnvironment RenderSettings::Environment() {
    RenderEnvironment e{ambientColor, skyTopColor, skyHorizonColor,  skyGroundColor,
                        fog,          fogColor,    fogStartDistance, fogEndDistance};
    if (const Material* sky = SkyMaterial()) {
        e.skyTopColor = sky->color;
        e.skyHorizonColor = sky->skyHorizonColor;
        e.skyGroundColor = sky->skyGroundColor;
    }
    return e;
}

void RenderSettings::SetSkyMaterial(Material* material) {
    sky = material;
    explicitSky = material != nullptr;
    // Forces a new lookup by name, since sky was just overwritten with null.
    if (!material) hasResolved = false;
}

} // namespace engine
