#pragma once
// BarObjectPiece: one top brick of a bar object. Attached, it is kinematic and waits in its bar's list.
// Broken, it leaves its layer, its convex collider comes on, it is blown up and spun, and tumbles freely for
// FlightDelay seconds; then it flies every frame toward the capacity bar's handle (plus
// GameConfig::ScreenMoveOffset, followed as it moves) at GameConfig::BarObjectPieceSpeed. Within
// ArriveDistance of that point it disappears and adds 1 to the capacity value. A piece disabled
// before it arrives stops flying for good and counts nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Material;
class MeshCollider;
class MeshRenderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class BarObject;

class BarObjectPiece : public engine::Component {
public:
    /// Seconds a broken piece tumbles before it flies.
    static constexpr float FlightDelay = 1.5f;
    /// A flying piece this close to its target has arrived, units.
    static constexpr float ArriveDistance = 0.5f;
    /// The blast that throws a broken piece: radius, and how far below it the push comes from.
    static constexpr float BlastRadius = 5.0f;
    static constexpr float BlastUpwardsModifier = 1.0f;

    /// The owning bar (found among the parents when the layer is spawned).
    engine::Handle<BarObject> barObject;
    /// The piece's own body and renderer (filled from its object when unset).
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::MeshRenderer> meshRenderer;

    BOOST_DESCRIBE_CLASS(BarObjectPiece, (engine::Component), (barObject, rb, meshRenderer), (), ())

    /// rb := its own body; a fresh torque direction (x, 2, 1.5), x either -0.25 or 0.
    void Init();
    /// Adds the convex collider a break switches on, disabled, its hull and body built now so that
    /// breaking builds nothing. A piece whose bar did not prepare it gets one when it breaks.
    void PrepareCollider();
    /// Attached: the body is kinematic.
    void SetEnableSettings();
    /// Breaks off: detached, simulated, blown up and spun, out of its bar's list, then MoveToBar.
    /// `amount` (the damage share that broke it) is not used further.
    void Break(float amount);
    /// Starts the flight (a flight under way starts over): FlightDelay seconds of tumbling, then one
    /// step toward the bar every frame until it arrives or is disabled.
    void MoveToBar();
    /// barObject := the first BarObject among its parents.
    void SetWeaponEvolveObject();
    /// The renderer draws with this shared material.
    void SetMaterial(engine::Material* material);
    /// Back into a layer that is brought in again: under `layer` at the given local pose, at rest, its
    /// break collider off, active, as it was when the layer was built.
    void Reattach(engine::Transform& layer, const glm::vec3& position, const glm::quat& rotation,
                  const glm::vec3& scale);
    /// Authoring aids: rb and meshRenderer from its own object.
    void FindRigidbodies();
    void FindMeshRenderer();

    [[nodiscard]] const glm::vec3& ExplosionDirection() const { return explosionDirection; }
    /// The convex collider, on from the break until it arrives or comes back to a layer; null while
    /// neither its bar has prepared it nor it has broken.
    [[nodiscard]] engine::MeshCollider* Col() const;
    /// Waiting out its tumble or flying.
    [[nodiscard]] bool IsFlying() const { return disposable.IsActive(); }

private:
    void FlyStep();

    engine::Handle<engine::MeshCollider> col;
    glm::vec3 explosionDirection{0.0f, 2.0f, 1.5f};
    engine::Subscription disposable;
    glm::vec3 worldPos{0.0f};
    glm::vec3 direction{0.0f};
};

} // namespace game
