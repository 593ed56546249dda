#pragma once
// BandManager: the conveyor band that carries what the squad won near the end of the run into the
// current minigame area. Its own world position is where riders land.
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

class BandManager final : public engine::SceneSingleton<BandManager> {
public:
    BOOST_DESCRIBE_CLASS(BandManager, (engine::SceneSingleton<BandManager>), (), (), ())

    [[nodiscard]] glm::vec3 GetBandPosition() const;
    /// The current minigame area's transform (riders travel parented to it); null without one.
    [[nodiscard]] engine::Transform* GetMinigamePos() const;
};

} // namespace game
