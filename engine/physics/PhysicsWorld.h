#pragma once
// PhysicsWorld: the world's Bullet simulation, made on first use (world.Service<PhysicsWorld>(); any
// enabled collider or body makes it).
//
// Each fixed step (FramePhase::FixedStep, after FixedUpdate):
//   1. colliders whose transform changed (Transform::ChangeStamp) or whose object changed layer are
//      moved into Bullet; a layer or collision-matrix change takes effect here;
//   2. Bullet steps once by the clock's fixedDeltaTime;
//   3. the overlapping pairs are read into arrays owned by this world; dynamic bodies are written
//      back to their transforms;
//   4. OnTriggerEnter/Stay/Exit (either side a trigger) or OnCollisionEnter/Stay/Exit are delivered
//      to every component of both objects (and of the attached body's object when that is another
//      object), pair by pair in a stable order (by collider slot), the lower slot's side first.
//
// Rules:
// - A pair reports only when at least one side has an attached Rigidbody (kinematic counts), the two
//   layers collide in the matrix, and the two colliders do not belong to the same body.
// - A collider that is disabled, deactivated or destroyed leaves the world at once and its pairs end
//   silently: neither side gets an Exit for them. Enabled again while still overlapping, it enters
//   again. (Destroy is deferred to the end of the frame, so a destroyed object keeps reporting until
//   then.)
// - A callback may disable, deactivate or destroy either object: later events of that step involving
//   a collider that has left the world are skipped.
// - Queries see the poses of the last step and colliders enabled since; SyncTransforms() moves
//   changed transforms in first when a query must see them.
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsSettings;

class PhysicsWorld final : public WorldService {
public:
    /// Built from the project's physics settings when the world's content has them.
    explicit PhysicsWorld(World& world);
    /// Built from these settings (null: the defaults). The pools and the broadphase are fixed here.
    PhysicsWorld(World& world, const PhysicsSettings* settings);
    ~PhysicsWorld() override;

    [[nodiscard]] World& GetWorld() const { return world; }

    /// m/s². Default (0, -9.81, 0).
    [[nodiscard]] glm::vec3 Gravity() const { return gravity; }
    void SetGravity(const glm::vec3& value);

    // Layers: whether colliders of two layers pair. Every pair collides at first.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Bit per layer that `layer` collides with.
    [[nodiscard]] uint32_t CollisionMask(int layer) const;
    /// Names the layers, sets the matrix and gravity.
    void ApplySettings(const PhysicsSettings& settings);

    // Queries. Buffers are the caller's; a NonAlloc form writes at most results.size() colliders and
    // returns how many it wrote. Each collider appears once.
    int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                              uint32_t layerMask = AllLayers,
                              QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                       uint32_t layerMask = AllLayers,
                                                       QueryTriggers triggers = QueryTriggers::Collide);
    int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                           std::span<Collider*> results, uint32_t layerMask = AllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                    const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                                    uint32_t layerMask = AllLayers,
                                                    QueryTriggers triggers = QueryTriggers::Collide);
    /// The nearest hit along the ray (direction need not be unit length). False when nothing is hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = AllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    /// Every hit along the ray, nearest first, at most results.size().
    int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    /// Moves transforms changed since the last step into Bullet now.
    void SyncTransforms();
    /// One fixed step of `seconds` with its callbacks. The frame calls it; tests and benchmarks may.
    void Simulate(float seconds);

    /// Colliders in the world now.
    [[nodiscard]] size_t ColliderCount() const;
    /// Pairs reported by the last step.
    [[nodiscard]] size_t PairCount() const;

    /// Bullet's side, private to engine/physics sources.
    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;

    void SyncTransforms(bool inStep);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Puts every collider attached to (or under) this body back in, re-resolving attachment.
    void Rebind(Rigidbody& body);
    /// Puts the collider back in when the nearest body above it is no longer the one it belongs to.
    void Reattach(Collider& collider);
    /// The nearest body on or above this object that is in the world, or null.
    [[nodiscard]] static Rigidbody* NearestBody(Transform& from);
    /// True when the nearest body above is switching on in the activation under way.
    [[nodiscard]] bool BodyAboutToComeIn(Transform& from) const;
    /// Puts in the colliders that waited for a body that never came.
    void AddWaiting();
    void RefreshBody(Rigidbody& body);
    /// Takes a going owner's parked Bullet object out of the world.
    void Forget(Collider& collider);
    void Forget(Rigidbody& body);

    World& world;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    uint32_t matrix[Layers::Count];
    std::unique_ptr<Impl> impl;
    World::HookId hook = 0;
    const Rigidbody* leaving = nullptr; // the body whose colliders are being handed on
};

/// Forms that act on the current world's physics.
namespace Physics {
[[nodiscard]] PhysicsWorld& Get();
int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                          uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                       std::span<Collider*> results, uint32_t layerMask = AllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = AllLayers,
             QueryTriggers triggers = QueryTriggers::Collide);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
} // namespace Physics

} // namespace engine
