#pragma once
// DisableAfter: deactivates its object a fixed time after each activation, which gives a pooled
// effect back to its pool once its burst has played.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace game {

class DisableAfter : public engine::Component {
public:
    /// Seconds of game time from activation to deactivation.
    float lifetime = 1.0f;

    BOOST_DESCRIBE_CLASS(DisableAfter, (engine::Component), (lifetime), (), ())

protected:
    void OnEnable() override { remaining = lifetime; }
    void Update() override;

private:
    float remaining = 0.0f;
};

} // namespace game
