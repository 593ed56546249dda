#pragma once
// StackController: a stacking run beside the main game. The controller's object runs forward by
// itself; its player model (a child) is steered sideways by dragging, and carries two chains of
// collected pieces, one ahead of it and one behind. Each piece follows the x of the piece before it
// with a lag, so the chains sway like a snake; each newly collected piece sends a wave of scale
// punches from the chain's tail back to the piece next to the model. The scene's own trigger
// handling calls the collect and remove operations.
//
// The run starts on GameStart. Chain entry 0 is the model in both chains; it is never punched and
// never removed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Subscription.h"
#include "engine/input/FingerFilter.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
struct Finger;
}

namespace game {

class StackController : public engine::Component {
public:
    /// The model at the head of both chains; a child of this object.
    engine::Handle<engine::Transform> playerModel;
    /// Spacing along z of the front chain (forward) and of the back chain (backward).
    float frontStackOffset = 1.0f;
    float backStackOffset = 1.0f;
    /// Kept for the scene's own use; the mechanic does not read it.
    int32_t startStackCount = 0;
    /// Side limits of the steering target (local x).
    float maxXPos = 4.0f;
    float minXPos = -4.0f;
    /// Units per physics step x 10.
    float forwardSpeed = 1.0f;
    /// Local x per 1000 pixels of drag.
    float sensitivity = 10.0f;
    /// Seconds between two punches of a wave.
    float waveFrequency = 0.05f;
    /// Punch strength as a fraction of a piece's scale.
    float wavePunchScale = 0.3f;
    BOOST_DESCRIBE_CLASS(StackController, (engine::Component),
                         (playerModel, frontStackOffset, backStackOffset, startStackCount, maxXPos, minXPos,
                          forwardSpeed, sensitivity, waveFrequency, wavePunchScale),
                         (), ())

public:
    static constexpr float HeadFollowRate = 7.5f;
    static constexpr float PieceFollowRate = 14.0f;
    static constexpr float PunchDuration = 0.2f;
    static constexpr int PunchVibrato = 4;
    static constexpr float PunchElasticity = 1.0f;

    /// Subscribes the run's start and puts the model at the head of both chains.
    void Initialize();
    /// Until disabled: input every frame, steering and the forward run every physics step.
    void LevelStart();
    /// Reads this frame's drag of the admitted fingers.
    void ListenTouch();
    void MoveForward();
    void ControlStacks();
    /// Adds a piece at the end of a chain, one spacing past the last, and sends a wave down it.
    /// A piece already in a chain, or the model, is left alone.
    void CollectFrontStack(engine::Transform& stack);
    void CollectBackStack(engine::Transform& stack);
    /// Punches the chain's pieces one by one, newest first, waveFrequency apart.
    void CreateWave(std::vector<engine::Handle<engine::Transform>>& stack);
    /// Takes a piece out of the chain (and with killRemaining, every piece after it too), detached
    /// from the controller where it stands. The model, and a piece not in the chain, stay.
    void RemoveFromFrontStack(engine::Transform& removedStack, bool killRemaining);
    void RemoveFromBackStack(engine::Transform& removedStack, bool killRemaining);
    /// Ends the forward run, the steering and the input.
    void DisableControls();

    /// The drag of this frame to steer with, as ListenTouch leaves it; for tests and replays.
    void SetScreenDelta(glm::vec2 delta) { screenDelta = delta; }

    [[nodiscard]] const std::vector<engine::Handle<engine::Transform>>& FrontStack() const { return frontStack; }
    [[nodiscard]] const std::vector<engine::Handle<engine::Transform>>& BackStack() const { return backStack; }
    [[nodiscard]] float CurrentFrontStackOffset() const { return currentFrontStackOffset; }
    [[nodiscard]] float CurrentBackStackOffset() const { return currentBackStackOffset; }
    [[nodiscard]] glm::vec3 TargetPosition() const { return targetPosition; }
    [[nodiscard]] bool IsRunning() const { return forwardMovement.IsActive(); }
    /// Punches started so far, and the piece of the last one.
    [[nodiscard]] int PunchCount() const { return punchCount; }
    [[nodiscard]] engine::Transform* LastPunched() const { return lastPunched.Get(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    struct Punch {
        engine::Handle<engine::Transform> piece;
        engine::TweenHandle tween;
    };
    using Chain = std::vector<engine::Handle<engine::Transform>>;

    bool AddHeads();
    void Collect(Chain& chain, engine::Transform& stack, float& runningOffset, float spacing);
    void Remove(Chain& chain, engine::Transform& removedStack, bool killRemaining, float& runningOffset,
                float change);
    void FollowAhead(Chain& chain, float step);
    void PunchPiece(engine::Transform& piece);
    void EndPunch(const engine::Transform& piece);
    [[nodiscard]] bool InAnyChain(const engine::Transform& piece) const;
    engine::Routine Wave(Chain* chain, int count);

    float currentFrontStackOffset = 0.0f;
    float currentBackStackOffset = 0.0f;
    glm::vec3 targetPosition{0.0f};
    glm::vec2 screenDelta{0.0f};
    std::vector<const engine::Finger*> fingers;
    engine::FingerFilter use{.ignoreStartedOverGui = true, .keepLifted = false};
    Chain frontStack;
    Chain backStack;
    std::vector<Punch> scalePunches;
    engine::Subscription touchDisposable;
    engine::Subscription horizontalMovement;
    engine::Subscription forwardMovement;
    int punchCount = 0;
    engine::Handle<engine::Transform> lastPunched;
    bool initialized = false;
};

} // namespace game
