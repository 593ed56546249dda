#pragma once
// PlayerMovement: carries the whole squad along the track. The player object runs forward along +z
// at currentSpeed; a child (root) slides sideways under the horizontal finger drag, smoothed and
// clamped to ±ClampedXValue; a model rolls to lean into the drag. It moves only from the first
// GameStart to the first GameEnd after its first frame, and only on frames where the player is not
// being pushed back and movement is enabled. Tuning is read from GameConfig every time it is used.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/flow/Subscription.h"
#include "engine/input/FingerFilter.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
struct Finger;
}

namespace game {

class PlayerMovement final : public engine::Component {
public:
    /// Child of the player object whose local x is the squad's sideways offset (editor-set).
    engine::Handle<engine::Transform> root;
    /// What leans into the drag: its local Euler z (editor-set).
    engine::Handle<engine::Transform> model;

    /// Forward speed, units per second. Set to ForwardSpeed on the first frame; Player and the speed
    /// zones change it.
    float currentSpeed = 0.0f;

    /// Movement switch on.
    void StartMove() { moveEnable = true; }
    /// Movement switch off: frames are held (nothing moves or tilts) until StartMove.
    void StopMove() { moveEnable = false; }
    /// currentSpeed += amount (a speed zone).
    void UpdateSpeed(float amount) { currentSpeed += amount; }
    /// currentSpeed := ForwardSpeed (leaving a speed zone).
    void ResetSpeed();

    /// The damping and clamping part of one frame, given the frame's screen delta (pixels) and
    /// frame time (seconds): steps 2 and 4-10 of the per-frame step. Public for tests.
    void Steer(glm::vec2 delta, float frameTime);
    /// The smooth-damp step towards `goal` (critically damped), as the tilt uses it.
    [[nodiscard]] static float SmoothDamp(float current, float goal, float& velocity, float smoothTime,
                                          float deltaTime);

    [[nodiscard]] bool MoveEnabled() const { return moveEnable; }
    [[nodiscard]] glm::vec3 RemainingTranslation() const { return remainingTranslation; }
    [[nodiscard]] float TiltVelocity() const { return tiltVelocity; }

    BOOST_DESCRIBE_CLASS(PlayerMovement, (engine::Component), (root, model), (), ())

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Move();
    void Step();
    void Tilt(float frameTime);
    void OnMinigameEnter();

    // All fingers, those that began over the interface left out, those lifted this frame kept.
    engine::FingerFilter use{.ignoreStartedOverGui = true, .keepLifted = true};
    std::vector<const engine::Finger*> fingers;
    glm::vec2 screenDelta{0.0f};
    float tiltVelocity = 0.0f;
    engine::Subscription moveDisposable;
    glm::vec3 currentPosition{0.0f};
    glm::vec3 remainingTranslation{0.0f};
    glm::vec3 newRemainingTranslation{0.0f};
    glm::vec3 position{0.0f};
    float dampening = 0.0f;
    bool moveEnable = true;
    engine::StatePublication published;
};

} // namespace game
