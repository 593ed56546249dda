#pragma once
// PlankFX: the flying debris of a plank or brick knocked off a gate, on the template of the pool
// PlankFX. Each time the pool hands it out, its parts go back to their resting poses, are thrown back
// (-z) with a random spin and shrink away, and two seconds later the effect deactivates itself, which
// gives it back to the pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class PlankFX : public engine::Component {
public:
    /// Seconds from being handed out to deactivating.
    static constexpr float Lifetime = 2.0f;
    static constexpr float ShrinkDelay = 1.0f;
    static constexpr float ShrinkDuration = 0.4f;
    /// The spin is the push (GameConfig::PlankBackForce) times this.
    static constexpr float TorqueFactor = 10.0f;

    /// The debris pieces (dynamic bodies).
    std::vector<engine::Handle<engine::Rigidbody>> parts;
    /// Entry i: the resting local position of part i. Left empty in content, it is taken from the
    /// parts' authored positions the first time the effect wakes.
    std::vector<glm::vec3> defaultPositions;

    BOOST_DESCRIBE_CLASS(PlankFX, (engine::Component), (parts, defaultPositions), (), ())

    /// Copies every part's current local position into defaultPositions.
    void SetPositions();

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ResetParts();
    void Explode();

    // The parts' bodies join the physics world only after this component's OnEnable (children wake
    // after their parent), so the throw waits for the first fixed step.
    bool explodePending = false;
    std::vector<engine::TweenHandle> shrinkTweens; // by part
    engine::Subscription lifeTimer;
};

} // namespace game
