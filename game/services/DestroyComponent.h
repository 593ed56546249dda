#pragma once
// DestroyComponent: content calls Destroy() to remove one chosen component.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DestroyComponent : public engine::Component {
public:
    engine::Handle<engine::Component> componentToDestroy;
    BOOST_DESCRIBE_CLASS(DestroyComponent, (engine::Component), (componentToDestroy), (), ())
    void Destroy();
};

} // namespace game
