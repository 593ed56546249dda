#pragma once
// BandAnimation: the band's visible belt. It wears the belt material of the current era (the last one
// listed for a later era) and scrolls that material's texture by BandTileAnimationSpeed hundredths
// of the texture every frame, at the end of the frame: the step is per frame, not per second. When
// the belt is disabled every era material's offset goes back to (0, 0); enabled again, it scrolls on
// from there.
//
// The materials are shared assets: whatever else wears one scrolls with it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Routine;
} // namespace engine

namespace game {

class BandAnimation final : public engine::Component {
public:
    /// One belt material per era, by era index.
    std::vector<engine::Material*> bandMaterials;
    /// The belt's renderer.
    engine::Handle<engine::MeshRenderer> bandRenderer;
    BOOST_DESCRIBE_CLASS(BandAnimation, (engine::Component), (bandMaterials, bandRenderer), (), ())

    /// The offset the next end of frame writes to the era's material.
    glm::vec2 offset{0.0f};
    /// The era whose material is in use (clamped into bandMaterials); -1 before the first frame.
    int currentYear = -1;

    /// The material in use, or null before the first frame or without materials.
    [[nodiscard]] engine::Material* CurrentMaterial() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartScroll();
    engine::Routine Scroll();

    engine::RoutineHandle scroll;
    bool started = false;
};

} // namespace game
