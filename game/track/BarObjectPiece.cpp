#include "game/track/BarObjectPiece.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Observable.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorldPoint.h"
#include "game/core/GameConfig.h"
#include "game/track/BarObject.h"
#include "game/track/CapacityBarHandler.h"
#include "game/track/UpgradeBarManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace game {

ENGINE_REGISTER_COMPONENT(BarObjectPiece)

namespace {
constexpr float ZeroDirectionLength = 1e-5f;
// The bar's handle is drawn over the screen; a brick aims at the scene point this far in front of the
// camera that shows under the handle, near enough to read as reaching the bar, far enough to stay
// clear of the near plane.
constexpr float FlightTargetDistance = 15.0f;

// Where the handle is in the scene, recomputed each step so the target follows the camera.
std::optional<glm::vec3> HandleTarget(const engine::Transform& handle) {
    if (const auto* rect = handle.GetGameObject().GetComponent<engine::RectTransform>())
        return engine::UiWorldPoint(*rect, FlightTargetDistance);
    return handle.Position(); // a handle placed in the scene is its own target
}
} // namespace

void BarObjectPiece::Init() {
    FindRigidbodies();
    // An integer from {-1, 0} squeezed into [-0.25, 0.25]: the spin leans left or goes straight.
    const float x = std::clamp(static_cast<float>(engine::Rng().Range(-1, 1)), -0.25f, 0.25f);
    explosionDirection = glm::vec3(x, 2.0f, 1.5f);
}

engine::MeshCollider* BarObjectPiece::Col() const {
    return col.Get();
}

void BarObjectPiece::PrepareCollider() {
    if (col) return;
    engine::MeshCollider& added = GetGameObject().AddComponent<engine::MeshCollider>();
    col = &added;
    // Registered once, on a brick that is in its layer, so the body is made with its hull now and
    // not at the first break (the brick's rigidbody keeps it); then off until the brick breaks.
    added.SetEnabled(false);
}

void BarObjectPiece::SetEnableSettings() {
    if (!rb) FindRigidbodies();
    if (engine::Rigidbody* body = rb.Get()) body->SetKinematic(true);
}

void BarObjectPiece::Break(float /*amount*/) {
    GetTransform().SetParent(nullptr, true);
    if (!rb) FindRigidbodies();
    engine::Rigidbody* body = rb.Get();
    if (body) body->SetKinematic(false);
    if (engine::MeshCollider* prepared = col.Get())
        prepared->SetEnabled(true);
    else
        col = &GetGameObject().AddComponent<engine::MeshCollider>(); // a brick no bar has prepared

    const GameConfig* config = GameConfig::Instance();
    const float force = config ? config->BarObjectBreakForce : 0.0f;
    if (body) {
        body->AddExplosionForce(force, GetTransform().Position(), BlastRadius, BlastUpwardsModifier);
        body->AddTorque(explosionDirection * force);
    }
    if (BarObject* bar = barObject.Get()) bar->RemovePiece(*this);
    MoveToBar();
}

void BarObjectPiece::MoveToBar() {
    disposable.Dispose();
    disposable =
        engine::Observable::Timer(FlightDelay, 0.0f).TakeUntilDisable(*this).Subscribe([this] { FlyStep(); });
}

void BarObjectPiece::FlyStep() {
    if (engine::Rigidbody* body = rb.Get()) body->SetKinematic(true);
    const UpgradeBarManager* bar = UpgradeBarManager::Instance();
    const engine::Transform* handle = bar ? bar->EvolveBarHandle() : nullptr;
    const std::optional<glm::vec3> target = handle ? HandleTarget(*handle) : std::nullopt;
    if (!target) return; // no bar on screen: the piece hangs where it is until one shows
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->BarObjectPieceSpeed : 0.0f;
    worldPos = *target + (config ? config->ScreenMoveOffset : glm::vec3(0.0f));

    engine::Transform& self = GetTransform();
    const glm::vec3 toTarget = worldPos - self.Position();
    const float length = glm::length(toTarget);
    direction = length > ZeroDirectionLength ? toTarget / length : glm::vec3(0.0f);
    // Never past the target: a fast piece would otherwise step back and forth around it for good.
    self.SetPosition(self.Position() + direction * std::min(speed * engine::Time::DeltaTime(), length));
    if (glm::distance(self.Position(), worldPos) >= ArriveDistance) return;

    // The collider goes first: switching the object off would otherwise take the body out while its
    // collider is still on, and the world would put that collider back as a static one only to
    // drop it again.
    if (engine::MeshCollider* broken = col.Get()) broken->SetEnabled(false);
    GetGameObject().SetActive(false);
    if (CapacityBarHandler* capacity = CapacityBarHandler::Instance()) capacity->IncreaseCapacityValue(1.0f);
    disposable.Dispose();
}

void BarObjectPiece::Reattach(engine::Transform& layer, const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& scale) {
    disposable.Dispose();
    engine::Transform& self = GetTransform();
    self.SetParent(&layer, false);
    self.SetLocalPositionAndRotation(position, rotation);
    self.SetLocalScale(scale);
    if (!rb) FindRigidbodies();
    if (engine::Rigidbody* body = rb.Get()) {
        // Kinematic before it wakes, so it never joins the world as a falling body.
        body->SetKinematic(true);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (engine::MeshCollider* broken = col.Get()) broken->SetEnabled(false);
    GetGameObject().SetActive(true);
}

void BarObjectPiece::SetWeaponEvolveObject() {
    const engine::Transform* parent = GetTransform().Parent();
    barObject = parent ? parent->GetGameObject().GetComponentInParent<BarObject>(true) : nullptr;
}

void BarObjectPiece::SetMaterial(engine::Material* material) {
    if (!meshRenderer) FindMeshRenderer();
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(material);
}

void BarObjectPiece::FindRigidbodies() {
    rb = GetGameObject().GetComponent<engine::Rigidbody>();
}

void BarObjectPiece::FindMeshRenderer() {
    meshRenderer = GetGameObject().GetComponent<engine::MeshRenderer>();
}

} // namespace game
