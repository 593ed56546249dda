#pragma once
// SceneLoadButton: loads a scene by name when the Button on the same object is clicked, replacing the
// loaded scenes. For menus made of content alone (a title screen's PLAY).
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {

class SceneLoadButton : public Component {
public:
    /// The scene to load, by the name the scene loader knows it by ("Game").
    std::string sceneName;

    BOOST_DESCRIBE_CLASS(SceneLoadButton, (Component), (sceneName), (), ())

protected:
    void Awake() override;

private:
    SignalConnection click;
};

} // namespace engine
