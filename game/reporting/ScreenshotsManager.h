#pragma once
// ScreenshotsManager: the scene's anchor for the content tools' screenshots. No behaviour in the game.
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

namespace game {

class ScreenshotsManager final : public engine::SceneSingleton<ScreenshotsManager> {
public:
    BOOST_DESCRIBE_CLASS(ScreenshotsManager, (engine::SceneSingleton<ScreenshotsManager>), (), (), ())
};

} // namespace game
