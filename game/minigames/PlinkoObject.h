#pragma once
// PlinkoObject: one object falling through a plinko board, taken from the PlinkoObject pool (tag
// "PlinkoObject"). A fresh object spends collisionEnableDelay seconds (game time) on the safe layer
// "PlinkoBall", where it touches the board but not other objects, then plays on "Default": there it
// pushes and is pushed by the others. The first touch of a multiplier point by an object's lineage
// splits it; every touch of a point, of another object or of a force pad throws it upward.
//
// Its collider (the first on its object) is switched on by the object itself, after its body and on
// the safe layer, and off again when the object leaves play: each life then enters the physics once.
// Put the PlinkoObject after the Rigidbody on the object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class World;
} // namespace engine

namespace game {

class PlinkoMultiplierPoint;

class PlinkoObject final : public engine::Component {
public:
    static constexpr std::string_view activeLayerName = "Default";
    static constexpr std::string_view safeLayerName = "PlinkoBall";
    /// Upward throws: touching a multiplier point, and touching another object or a force pad.
    static constexpr float MultiplierForce = 5.0f;
    static constexpr float TouchForce = 1.0f;
    /// Seconds of game time before a board object sent to the counter starts flying.
    static constexpr float FlightDelay = 1.5f;

    /// Distance of a copy from the object that made it, units.
    float spawnOffset = 0.2f;
    engine::Handle<engine::Rigidbody> rb;
    /// Seconds (game time) on the safe layer after being enabled.
    float collisionEnableDelay = 1.0f;
    BOOST_DESCRIBE_CLASS(PlinkoObject, (engine::Component), (spawnOffset, rb, collisionEnableDelay), (), ())

    /// An upward throw: an explosion impulse of `force` centred on the object, radius 1, upward
    /// modifier 1.
    void ApplyExplosionForce(float force);
    /// Takes `multiplier` copies from the pool around the object (GetOffsetPosition), each knowing the
    /// multiplier points this object has used.
    void DuplicateObject(int multiplier);
    /// (cos(i x 60°), 0, sin(i x 60°)) x spawnOffset: copies sit on a ring 60° apart.
    [[nodiscard]] glm::vec3 GetOffsetPosition(int index) const;
    /// The points the lineage has used := a copy of `parentHitMultipliers`.
    void InheritHitMultipliers(std::span<const engine::Handle<PlinkoMultiplierPoint>> parentHitMultipliers);
    /// Onto the play layer.
    void EnableCollision();
    /// Flies to the ball counter after FlightDelay; on arrival only the NewBallFx effect and back to the
    /// pool (no count, no sound).
    void MoveToBar();

    /// Multiplier points this object and its ancestors have used (a poured object starts with none).
    [[nodiscard]] std::span<const engine::Handle<PlinkoMultiplierPoint>> LocalHitMultipliers() const {
        return localHitMultipliers;
    }
    [[nodiscard]] bool HasUsed(const PlinkoMultiplierPoint& point) const;
    /// Plinko objects enabled in the world now, wherever they are.
    [[nodiscard]] static int ActiveCount(const engine::World& world);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FlyStep();
    void SetLayer(std::string_view layerName);

    std::vector<engine::Handle<PlinkoMultiplierPoint>> localHitMultipliers;
    engine::Handle<engine::Collider> shape;
    engine::Subscription layerTimer;
    engine::Subscription disposable;
    glm::vec3 worldPos{0.0f};
    glm::vec3 direction{0.0f};
    bool counted = false;
};

} // namespace game
