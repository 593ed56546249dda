/*
 * Drives a pooled ball from its throw to the panel's ball counter. MoveToBar starts two
 * independent timelines, a real-time shrink and a game-time timer that calls FlyStep every frame.
 * FlyStep takes the body out of the simulation, recomputes the target and, on arrival, does the
 * payout and deactivates the object. OnDisable ends both timelines, and OnEnable undoes what the
 * last flight left behind.
 */
#include "game/minigames/PlinkoBallObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/minigames/PlinkoBallFlight.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"

#include <optional>

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoBallObject)

namespace {
constexpr float ExplosionRadius = 1.0f;
constexpr float ExplosionUpwardsModifier = 1.0f;
} // namespace

void PlinkoBallObject::Awake() {
    if (!rb) rb = GetGameObject().GetComponent<engine::Rigidbody>();
}

void PlinkoBallObject::OnEnable() {
    if (engine::Rigidbody* body = rb.Get()) {
        // The last flight left it kinematic; a new drop is thrown by the enemy again.
        body->SetKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
    }
    // The shrink ends at half size, so without this reset each reuse would start smaller: 1, then
    // 0.5, then 0.25.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PlinkoBallObject::OnDisable() {
    disposable.Dispose();
    shrinkTween.Kill();
}

void PlinkoBallObject::ApplyExplosionForce(float force) {
    if (engine::Rigidbody* body = rb.Get())
        body->AddExplosionForce(force, GetTransform().Position(), ExplosionRadius, ExplosionUpwardsModifier,
                                engine::ForceMode::Impulse);
}

void PlinkoBallObject::MoveToBar() {
    disposable.Dispose();
    shrinkTween.Kill();
    engine::Transform& self = GetTransform();
    // The end scale is worked out at the call, so a ball at scale 1 shrinks to 0.5. At normal game
    // speed the shrink covers the flight's first 0.6 s; with game time slowed it can finish before
    // the flight begins.
    shrinkTween = engine::Tween::Scale(self, self.LocalScale() * 0.5f, ShrinkDuration)
                      .SetDelay(ShrinkDelay)
                      .SetRealTime();
    disposable =
        engine::Observable::Timer(FlightDelay, 0.0f).TakeUntilDisable(*this).Subscribe([this] { FlyStep(); });
}

void PlinkoBallObject::FlyStep() {
    // The body stays dynamic through the delay, so the throw plays out under physics until the
    // first step.
    if (engine::Rigidbody* body = rb.Get()) body->SetKinematic(true);
    const std::optional<glm::vec3> point = PlinkoBallFlight::CounterPoint();
    if (!point) return; // no counter on screen: the ball hangs where it is until one shows
    const GameConfig* config = GameConfig::Instance();
    worldPos = *point + (config ? config->ScreenMoveOffset : glm::vec3(0.0f)) + TargetOffset;
    if (!PlinkoBallFlight::Step(GetTransform(), worldPos, direction)) return;
    PlinkoBallFlight::CountArrival();
    PoolManager::SpawnEffect(PoolName::NewBallFx, GetTransform().Position());
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::NewBall);
    // Ending the timer before deactivating keeps the arrival to a single count; OnDisable then
    // disposes it again and kills the shrink.
    disposable.Dispose();
    GetGameObject().SetActive(false);
}

} // namespace game
