#pragma once
// BarObjectLayer: one layer of top bricks a bar has built, kept so a used-up layer can come back as a
// fresh one instead of being built again (building one allocates for each of its objects). It
// remembers the layer's pieces in their breaking order and each one's pose within the layer as built.
#include "engine/core/Handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BarObjectPiece;
class TopBricks;

struct BarObjectLayer {
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    engine::Handle<engine::GameObject> object;
    engine::Handle<TopBricks> bricks;
    glm::vec3 scale{1.0f};
    std::vector<engine::Handle<BarObjectPiece>> pieces;
    std::vector<Pose> poses;
    /// Shown at least once; a spare built ahead has never been.
    bool used = false;
};

} // namespace game
