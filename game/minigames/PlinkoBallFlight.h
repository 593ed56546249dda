#pragma once
// The flight of a plinko ball to the in-game panel's ball counter (its cup handle), shared by the balls
// dying enemies drop and by board objects sent there. The panel is found through the panel manager.
#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class Transform;
}

namespace game {

class InGamePanel;

struct PlinkoBallFlight {
    /// A ball this close to its target has arrived, units.
    static constexpr float ArriveDistance = 0.5f;

    /// The in-game panel, or null when the scene has no panel manager or no such panel.
    [[nodiscard]] static InGamePanel* Panel();
    /// The scene point the ball counter shows at, before any offset; empty while there is none.
    [[nodiscard]] static std::optional<glm::vec3> CounterPoint();
    /// Moves `ball` one frame toward `target` at GameConfig::BarObjectPieceSpeed, never past it;
    /// `direction` is the heading used (zero when already there). True once within ArriveDistance.
    static bool Step(engine::Transform& ball, const glm::vec3& target, glm::vec3& direction);
    /// Raises the in-game ball counter by one; nothing without the panel.
    static void CountArrival();
};

} // namespace game
