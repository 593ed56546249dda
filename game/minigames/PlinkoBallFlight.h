#pragma once
// The flight of a plinko ball to the in-game ball counter, shared by the balls dying enemies drop and
// by board objects sent there.
//
// The in-game panel and its cup handle are not in the game yet: until they are, balls aim at the
// capacity bar's handle, as flying bricks do, and an arrival raises no count.
#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class Transform;
}

namespace game {

struct PlinkoBallFlight {
    /// A ball this close to its target has arrived, units.
    static constexpr float ArriveDistance = 0.5f;

    /// The scene point the ball counter shows at, before any offset; empty while there is none.
    [[nodiscard]] static std::optional<glm::vec3> CounterPoint();
    /// Moves `ball` one frame toward `target` at GameConfig::BarObjectPieceSpeed, never past it;
    /// `direction` is the heading used (zero when already there). True once within ArriveDistance.
    static bool Step(engine::Transform& ball, const glm::vec3& target, glm::vec3& direction);
    /// Raises the in-game ball counter by one; nothing while the game has no such counter.
    static void CountArrival();
};

} // namespace game
