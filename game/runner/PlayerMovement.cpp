/*
 * Drives the squad from one per-frame stream: Step moves the player object forward, averages the
 * finger drag and hands it to Steer, which shifts root sideways and ends by calling Tilt. Start
 * sets the speed and builds that stream; the game events then change only currentSpeed or
 * moveEnable, which the next frame picks up. Drag is not applied directly but added to
 * remainingTranslation, a debt that Steer pays off over several frames. That debt and tiltVelocity
 * carry over between frames, so Steer should run once per moving frame.
 */
#include "game/runner/PlayerMovement.h"

#include "engine/content/Content.h"
#include "engine/flow/Observable.h"
#include "engine/input/TouchInput.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/runner/Player.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerMovement)

namespace {
// Below this squared length a screen delta counts as no drag.
constexpr float NoDragSquared = 9.9999994e-11f;
constexpr float FinishSpeedBonus = 1.2f;
constexpr float MinigameEntryDistance = 8.0f;
constexpr float MinigameEntryDuration = 1.0f;
} // namespace

void PlayerMovement::OnEnable() {
    fingers.reserve(10);
    published = engine::StateRegistry::Publish("Player", [this](engine::StateWriter& w) {
        const glm::vec3 p = GetTransform().Position();
        w.BeginArray("position");
        w.Float({}, p.x);
        w.Float({}, p.y);
        w.Float({}, p.z);
        w.EndArray();
        const glm::vec3 r = root ? root->LocalPosition() : glm::vec3(0.0f);
        w.BeginArray("rootLocal");
        w.Float({}, r.x);
        w.Float({}, r.y);
        w.Float({}, r.z);
        w.EndArray();
        // Signed, so a lean to the right reads negative.
        const float z = model ? model->LocalEulerAngles().z : 0.0f;
        w.Float("modelEulerZ", z > 180.0f ? z - 360.0f : z);
        w.Float("currentSpeed", currentSpeed);
    });
}

void PlayerMovement::OnDisable() {
    published.Reset();
}

void PlayerMovement::Start() {
    if (const GameConfig* config = GameConfig::Instance()) currentSpeed = config->ForwardSpeed;
    Move();
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    // Assigned from ForwardSpeed, so a zone's change is dropped: a ForwardSpeed of 5 gives 6.2
    // whatever the speed was.
    bus->SubscribeEvent(GameEvent::ReachedFinish, *this, [this] {
        if (const GameConfig* config = GameConfig::Instance())
            currentSpeed = config->ForwardSpeed + FinishSpeedBonus;
    });
    bus->SubscribeEvent(GameEvent::MinigameEnter, *this, [this] { OnMinigameEnter(); });
    bus->SubscribeEvent(GameEvent::MinigameExit, *this, [this] { StartMove(); });
}

void PlayerMovement::Move() {
    moveDisposable.Dispose();
    EventManager* bus = EventManager::Instance();
    engine::Subject<>* started = bus ? bus->GetEvent(GameEvent::GameStart) : nullptr;
    engine::Subject<>* ended = bus ? bus->GetEvent(GameEvent::GameEnd) : nullptr;
    if (!started || !ended) return;
    // The filter only holds frames back, so a push-back or minigame pauses the squad while the
    // subscription lives on; GameEnd or a disable ends it.
    moveDisposable = engine::Observable::EveryUpdate()
                         .SkipUntil(*started)
                         .TakeUntil(*ended)
                         .TakeUntilDisable(*this)
                         .Where([this] {
                             const Player* player = Player::Instance();
                             return !(player && player->IsObstacleHit()) && moveEnable;
                         })
                         .Subscribe([this] { Step(); });
}

void PlayerMovement::ResetSpeed() {
    if (const GameConfig* config = GameConfig::Instance()) currentSpeed = config->ForwardSpeed;
}

void PlayerMovement::Step() {
    const float frameTime = engine::Time::DeltaTime();
    GetTransform().Translate(glm::vec3(0.0f, 0.0f, 1.0f) * currentSpeed * frameTime);

    engine::TouchInput& input = engine::TouchInput::Get();
    use.GetFingers(input, fingers);
    Steer(engine::AverageScreenDelta(std::span<const engine::Finger* const>(fingers.data(), fingers.size())),
          frameTime);
}

void PlayerMovement::Steer(glm::vec2 delta, float frameTime) {
    const GameConfig* config = GameConfig::Instance();
    engine::Transform* rootTransform = root.Get();
    if (!config || !rootTransform) return;

    screenDelta = delta;
    currentPosition = rootTransform->LocalPosition();
    if (screenDelta.x * screenDelta.x + screenDelta.y * screenDelta.y >= NoDragSquared) {
        position = rootTransform->LocalPosition();
        position.x = std::clamp(position.x + screenDelta.x * config->Sensitivity * frameTime,
                                -config->ClampedXValue, config->ClampedXValue);
        rootTransform->SetLocalPosition(position);
    }
    // Measured after the clamp, so a drag past the edge adds only the distance up to it; a frame
    // without drag adds nothing.
    remainingTranslation += rootTransform->LocalPosition() - currentPosition;

    dampening = config->HorizontalMovementDampening * config->HorizontalTranslateSpeed;
    // Capped at 1 so a long frame pays the whole debt and no more; uncapped, the remainder would
    // change sign.
    const float t = std::clamp(dampening * frameTime, 0.0f, 1.0f);
    // With t = 0.25 and 0.4 owed, this frame moves 0.1 and keeps 0.3; the next one without drag
    // moves 0.075.
    newRemainingTranslation = remainingTranslation * (1.0f - t);

    // Overwrites the drag's own write: each frame the squad covers the fraction t of what it owes.
    position = {std::clamp(currentPosition.x + remainingTranslation.x - newRemainingTranslation.x,
                           -config->ClampedXValue, config->ClampedXValue),
                currentPosition.y, currentPosition.z};
    rootTransform->SetLocalPosition(position);
    remainingTranslation = newRemainingTranslation;

    Tilt(frameTime);
}

void PlayerMovement::Tilt(float frameTime) {
    const GameConfig* config = GameConfig::Instance();
    engine::Transform* modelTransform = model.Get();
    if (!config || !modelTransform) return;

    // Clamped before scaling, so the largest lean is the product of both settings: a delta of 30
    // with a limit of 20 and a multiplier of 0.5 gives -10.
    const float target = std::clamp(-screenDelta.x, -config->ClampedTiltAngle, config->ClampedTiltAngle) *
                         config->TiltMultiplier;
    const glm::vec3 euler = modelTransform->LocalEulerAngles();
    const float current = euler.z;
    // The shorter arc: the difference wrapped into (-180, 180].
    const float x = target - current;
    // From 350 to a target of 5, x is -345 and wraps to 15, so the model turns 15 degrees through
    // zero rather than 345 back.
    float delta = std::clamp(x - 360.0f * std::floor(x / 360.0f), 0.0f, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    const float z = SmoothDamp(current, current + delta, tiltVelocity, config->TiltDuration, frameTime);
    modelTransform->SetLocalEulerAngles({euler.x, euler.y, z});
}

float PlayerMovement::SmoothDamp(float current, float goal, float& velocity, float smoothTime,
                                 float deltaTime) {
    // The floor keeps omega finite when the duration is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within 0 and 1 for x >= 0, so a long frame cannot make the
    // step diverge.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = current - goal;
    const float m = (velocity + omega * d) * deltaTime;
    velocity = (velocity - omega * m) * k;
    float result = goal + (d + m) * k;
    // True when the step passed the goal: going from 0 to 10, a result of 10.2 is cut to 10, and
    // the same test catches a falling value.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        // (result - goal) / deltaTime, which is 0; written out so a zero frame time cannot make it NaN.
        velocity = 0.0f;
    }
    return result;
}

void PlayerMovement::OnMinigameEnter() {
    // Switched off first, so Step stops writing the positions that the two tweens now drive;
    // MinigameExit switches it back on.
    moveEnable = false;
    engine::Transform& self = GetTransform();
    const glm::vec3 p = self.Position();
    engine::Tween::Move(self, {0.0f, p.y, p.z + MinigameEntryDistance}, MinigameEntryDuration);
    if (engine::Transform* rootTransform = root.Get())
        engine::Tween::LocalMove(*rootTransform, {0.0f, 0.0f, 0.0f}, MinigameEntryDuration);
}

} // namespace game
