#pragma once
// SpeedObstacle: a speed band, a conveyor strip on the track. The squad adds `speed` to its forward
// speed on entering and goes back to ForwardSpeed on leaving (the player's contacts). The band looks
// its part: the speed-up material turned to face the run, or the slow-down one, its texture
// scrolling while the band is enabled.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace engine {
class MeshRenderer;
class Routine;
} // namespace engine

namespace game {

class SpeedObstacle : public engine::Component {
public:
    /// Texture scroll per frame, along v.
    static constexpr float ScrollStep = 0.01f;

    /// Added to the squad's speed, units per second; negative slows it. Zero counts as speeding up.
    float speed = 0.0f;
    /// The band's renderer, whose shared material scrolls.
    engine::Handle<engine::MeshRenderer> meshRenderer;
    BOOST_DESCRIBE_CLASS(SpeedObstacle, (engine::Component), (speed, meshRenderer), (), ())

public:
    /// The scroll offset the next end of frame writes.
    [[nodiscard]] glm::vec2 Offset() const { return offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Scroll();

    glm::vec2 offset{0.0f};
    engine::RoutineHandle scroll;
};

} // namespace game
