#pragma once
// GameLevel: a data asset naming a scene to load (the scene-per-level path).
#include "engine/core/DataAsset.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

class GameLevel final : public engine::DataAsset {
public:
    std::string sceneNameToLoad;

    BOOST_DESCRIBE_CLASS(GameLevel, (engine::DataAsset), (sceneNameToLoad), (), ())
};

} // namespace game
