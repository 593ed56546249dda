#pragma once
// CollectItemParent: a holder on the track (a plinth under collect items). It swallows the bullets
// that reach it; when the squad's collector reaches it, it sinks 10 units in 0.3 s, then switches its
// trigger volume off and deactivates, taking what stands on it along.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
}

namespace game {

class CollectItemParent : public engine::Component {
public:
    static constexpr float SinkDepth = 10.0f;
    static constexpr float SinkSeconds = 0.3f;

    BOOST_DESCRIBE_CLASS(CollectItemParent, (engine::Component), (), (), ())

    /// Sinks once; later calls do nothing.
    void Sink();
    [[nodiscard]] bool IsSinking() const { return sinking; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    void Sunk();

    engine::TweenHandle sinkTween;
    bool sinking = false;
};

} // namespace game
