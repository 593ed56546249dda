#pragma once
// SkyboxManager: each era has its own sky. On its first frame it gives the scene's RenderSettings the
// sky material of the current era, and that era's fog colour when the rig lists fog colours; an era
// beyond either list uses its last entry, so content made for fewer eras still shows a sky.
//
// Its part of the state dump is "Skybox": {"era"}, the era index the sky was chosen for (-1 before
// it has been chosen).
#include "engine/core/Color.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Material;
}

namespace game {

class SkyboxManager final : public engine::SceneSingleton<SkyboxManager> {
public:
    /// Sky materials (shader Sky), by era index.
    std::vector<engine::Material*> skyboxes;
    /// Fog colours, by era index; empty leaves the scene's fog as it is.
    std::vector<engine::Color> fogColors;

    BOOST_DESCRIBE_CLASS(SkyboxManager, (engine::SceneSingleton<SkyboxManager>), (skyboxes, fogColors), (),
                         ())

    /// Chooses the sky (and fog) of this era; the first frame does it with the current era.
    void ApplyEra(int era);
    /// The era the sky was last chosen for; -1 before.
    [[nodiscard]] int Era() const { return appliedEra; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int appliedEra = -1;
    engine::StatePublication published;
};

} // namespace game
