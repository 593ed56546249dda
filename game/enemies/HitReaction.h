#pragma once
// HitReaction: makes a hit object feel the bullet: a sound, an effect, a floating damage number, a
// light haptic, then a short jump along z and a scale punch, each optionally limited to a number of
// reactions. It only reacts: the bullet is left to the object's other components.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/enemies/MovementReaction.h"
#include "game/enemies/ScaleReaction.h"
#include "game/services/AudioType.h"
#include "game/services/PoolName.h"

#include <boost/describe/class.hpp>

namespace engine {
class Transform;
}

namespace game {

class HitReaction : public engine::Component {
public:
    /// What is punched; the object itself when unset.
    engine::Handle<engine::Transform> root;
    /// Played at a bullet hit.
    AudioType audioType = AudioType::HitSound;
    /// Effect taken from the pool at a bullet hit, 1 unit in front of the bullet.
    PoolName poolName = PoolName::HitFX;
    MovementReaction movementType = MovementReaction::None;
    ScaleReaction scaleType = ScaleReaction::None;
    /// True: no floating damage number.
    bool damageTextDeactive = false;
    /// Punch strength as a fraction of the current scale.
    float scaleMultiplier = 0.15f;
    /// Punch duration, seconds.
    float scaleTime = 0.25f;
    bool limitScaleCount = false;
    /// Scale reactions allowed when limited.
    int maxScaleCount = 3;
    /// Jump distance along world z, units.
    float step = 1.0f;
    /// Jump height, units.
    float jumpPower = 1.0f;
    /// Jump duration, seconds.
    float jumpTime = 0.25f;
    bool limitMovementCount = false;
    /// Jump reactions allowed when limited.
    int maxMovementCount = 3;
    BOOST_DESCRIBE_CLASS(HitReaction, (engine::Component),
                         (root, audioType, poolName, movementType, scaleType, damageTextDeactive,
                          scaleMultiplier, scaleTime, limitScaleCount, maxScaleCount, step, jumpPower,
                          jumpTime, limitMovementCount, maxMovementCount),
                         (), ())

public:
    /// The jump and scale reactions, without a bullet (bar objects).
    void OnHit();
    /// True while a jump runs.
    [[nodiscard]] bool Reacting() const { return reacting; }
    [[nodiscard]] int ScaleReacts() const { return scaleReacts; }
    [[nodiscard]] int MovementReacts() const { return movementReacts; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    void JumpReaction();
    void ScaleReact();

    bool reacting = false;
    int scaleReacts = 0;
    int movementReacts = 0;
    engine::TweenHandle moveTween;
    engine::TweenHandle punchTween;
};

} // namespace game
