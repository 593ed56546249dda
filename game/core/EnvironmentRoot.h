#pragma once
// EnvironmentRoot: marks the root object of a level scene (the scene-per-level path).
#include "engine/core/Component.h"

#include <boost/describe/class.hpp>

namespace game {

class GameLevel;

class EnvironmentRoot final : public engine::Component {
public:
    /// Does nothing: a hook for level scenes that need the level's asset.
    void Init(GameLevel* level);

    BOOST_DESCRIBE_CLASS(EnvironmentRoot, (engine::Component), (), (), ())
};

} // namespace game
