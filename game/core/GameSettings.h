#pragma once
// GameSettings: fixes the frame rate the game aims for.
#include "engine/core/Component.h"

#include <boost/describe/class.hpp>

namespace game {

class GameSettings final : public engine::Component {
public:
    /// Frames per second set on the first frame.
    static constexpr int TargetFrameRate = 60;

    BOOST_DESCRIBE_CLASS(GameSettings, (engine::Component), (), (), ())

protected:
    void Start() override;
};

} // namespace game
