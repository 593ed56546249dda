#pragma once
// SkillHandler: sits on an object that bullets hit and carries out the bullets' skills on it: the
// ricochet check (a bullet with nothing else near the hit object is spent), the push-back jump, the
// income payout and the burn. It decides nothing itself: whoever knows which skills a bullet has
// calls these when that bullet hits the object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/flow/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class Bullet;

class SkillHandler : public engine::Component {
public:
    /// Layers the ricochet check searches.
    uint32_t layerMask = engine::AllLayers;
    /// Centre of the ricochet search box, from the object's position.
    glm::vec3 ricochetOffset{0.0f, 0.0f, 15.0f};
    /// Full size of the ricochet search box (unrotated).
    glm::vec3 ricochetSize{30.0f, 30.0f, 30.0f};
    BOOST_DESCRIBE_CLASS(SkillHandler, (engine::Component), (layerMask, ricochetOffset, ricochetSize), (), ())

public:
    /// Most colliders one ricochet check looks at.
    static constexpr int MaxRicochetTargets = 32;
    static constexpr float PushJumpHeight = 1.5f;
    static constexpr float PushDuration = 0.3f;
    static constexpr float FireTickSeconds = 0.3f;

    /// Looks for other colliders in the search box; with none, the bullet goes back to its pool.
    void OnRicochet(Bullet& bullet);
    /// Completes a running push, then jumps the object amount x 0.5 along +z.
    void OnPush(float amount);
    /// A money effect over the object and amount x 0.1 into the wallet.
    void OnIncome(int amount);
    /// A fire effect on the object, then amount + 1 burn ticks 0.3 s apart.
    void OnFire(int amount);

    // Hooks for skills whose effect on an object is not settled yet; each only counts its calls.
    void OnFireDamage() { ++fireDamageTicks; }
    void OnCarve(Bullet& bullet, engine::Transform& point, int starAmount);
    void OnCritical() {}
    void CheckBulletSkills(Bullet& bullet);

    /// The other colliders found by the last ricochet check, nearest first.
    [[nodiscard]] int RicochetTargetCount() const { return ricochetTargetCount; }
    [[nodiscard]] engine::Collider* RicochetTarget(int index) const { return ricochetTargets[index]; }
    /// OnFireDamage calls so far.
    [[nodiscard]] int FireDamageTicks() const { return fireDamageTicks; }
    [[nodiscard]] bool IsPushing() const { return pushTween.IsActive(); }

protected:
    void OnDisable() override;

private:
    engine::Routine Burn(int ticks);

    engine::TweenHandle pushTween;
    std::array<engine::Collider*, MaxRicochetTargets> ricochetTargets{};
    int ricochetTargetCount = 0;
    int fireDamageTicks = 0;
};

} // namespace game
