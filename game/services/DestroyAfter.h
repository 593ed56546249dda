#pragma once
// DestroyAfter: its object goes `delay` seconds (game time) after its first frame.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace game {

class DestroyAfter : public engine::Component {
public:
    float delay = 0.0f;
    BOOST_DESCRIBE_CLASS(DestroyAfter, (engine::Component), (delay), (), ())

protected:
    void Start() override;
};

} // namespace game
