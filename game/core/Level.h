#pragma once
// Level: sits on the root of a level template and carries references for the level's content (the
// finish, the root of generated objects, the minigame's manager).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <boost/describe/class.hpp>

namespace game {

class Level final : public engine::Component {
public:
    engine::Handle<engine::Transform> finishPos;
    engine::Handle<engine::GameObject> generatedObjectRoot;
    engine::Handle<engine::GameObject> minigameManager;

    [[nodiscard]] engine::GameObject* GeneratedObjectRoot() const { return generatedObjectRoot.Get(); }
    [[nodiscard]] engine::GameObject* MinigameManager() const { return minigameManager.Get(); }
    /// Puts the finish at world (0, 0, zValue); does nothing without one.
    void SetFinishPos(float zValue);

    BOOST_DESCRIBE_CLASS(Level, (engine::Component), (finishPos, generatedObjectRoot, minigameManager), (),
                         ())
};

} // namespace game
