#pragma once
// DestroySceneObject: content calls Destroy() to remove this component's own object.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace game {

class DestroySceneObject : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(DestroySceneObject, (engine::Component), (), (), ())
    void Destroy();
};

} // namespace game
