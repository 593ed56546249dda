/*
 * Throws a set of bodies apart and shrinks them, once per enable. Awake settles the resting
 * positions, OnEnable restores the poses, arms the throw and starts the lifetime timer, and the
 * next FixedUpdate does the throw. The lists parts, defaultPositions and shrinkTweens are matched
 * by index.
 */
#include "game/track/PlankFX.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(PlankFX)

void PlankFX::SetPositions() {
    defaultPositions.clear();
    defaultPositions.reserve(parts.size());
    // An unset part still gets an entry, so that later positions keep their part's index.
    for (const auto& part : parts)
        defaultPositions.push_back(part ? part->GetTransform().LocalPosition() : glm::vec3(0.0f));
}

void PlankFX::Awake() {
    // Positions given in content win; only an empty list is filled from the parts, before OnEnable
    // moves any of them. A list of the wrong length is reported but still used.
    if (defaultPositions.empty()) {
        SetPositions();
    } else if (defaultPositions.size() != parts.size()) {
        engine::Log::Error("PlankFX \"" + GetTransform().Path() + "\": " + std::to_string(parts.size()) +
                               " parts but " + std::to_string(defaultPositions.size()) +
                               " defaultPositions; give one resting position per part (or none, to use "
                               "the authored ones)",
                           this);
    }
    shrinkTweens.resize(parts.size());
}

void PlankFX::OnEnable() {
    ResetParts();
    explodePending = true;
    lifeTimer = engine::Observable::Timer(Lifetime).TakeUntilDisable(*this).Subscribe(
        [this] { GetGameObject().SetActive(false); });
}

void PlankFX::FixedUpdate() {
    if (!explodePending) return;
    // Cleared before the throw, so each enable pushes the parts in one fixed step only.
    explodePending = false;
    Explode();
}

void PlankFX::OnDisable() {
    // The timer ends by itself (it is bound to this component's enabled time).
    explodePending = false;
}

void PlankFX::ResetParts() {
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Rigidbody* part = parts[i].Get();
        if (!part) continue;
        engine::Transform& t = part->GetTransform();
        // A part without a resting position stays where it is, but its rotation and scale are
        // still reset.
        if (i < defaultPositions.size()) t.SetLocalPosition(defaultPositions[i]);
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The last throw shrank the part to zero; without this a reused effect would be invisible.
        t.SetLocalScale(glm::vec3(1.0f));
    }
}

void PlankFX::Explode() {
    const GameConfig* config = GameConfig::Instance();
    const float force = config ? config->PlankBackForce : 0.0f;
    // The parts list is public and may have changed size since Awake; the loop below indexes both
    // lists with i.
    if (shrinkTweens.size() != parts.size()) shrinkTweens.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Rigidbody* part = parts[i].Get();
        if (!part) continue;
        part->AddForce(glm::vec3(0.0f, 0.0f, -1.0f) * force);
        part->AddTorque(engine::Rng().InsideUnitSphere() * force * TorqueFactor);
        engine::TweenHandle& shrink = shrinkTweens[i];
        shrink.Kill();
        // The shrink ends 1.0 + 0.4 = 1.4 seconds after the throw, inside the 2 second lifetime.
        shrink =
            engine::Tween::Scale(part->GetTransform(), glm::vec3(0.0f), ShrinkDuration).SetDelay(ShrinkDelay);
    }
}

} // namespace game
