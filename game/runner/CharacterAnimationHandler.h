#pragma once
// CharacterAnimationHandler: switches a character's animation to running when the run starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Animator;
}

namespace game {

class CharacterAnimationHandler final : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;

    /// Sets the animation trigger "Run".
    void PlayRun();

    BOOST_DESCRIBE_CLASS(CharacterAnimationHandler, (engine::Component), (animator), (), ())

protected:
    void Start() override;
};

} // namespace game
