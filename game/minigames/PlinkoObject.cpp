#include "game/minigames/PlinkoObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Observable.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameConfig.h"
#include "game/minigames/PlinkoBallFlight.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "game/services/PoolManager.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

ENGINE_REGISTER_COMPONENT(PlinkoObject)

namespace {

// Kept per world so the board's empty test costs nothing however many objects the pool holds.
struct ActivePlinkoObjects final : engine::WorldService {
    explicit ActivePlinkoObjects(engine::World&) {}
    int count = 0;
};

constexpr float ExplosionRadius = 1.0f;
constexpr float ExplosionUpwardsModifier = 1.0f;
constexpr float CopyAngleDegrees = 60.0f;
// Points one lineage is expected to use at most; more only grows the list once.
constexpr size_t ExpectedHitMultipliers = 16;

} // namespace

int PlinkoObject::ActiveCount(const engine::World& world) {
    const auto* active = world.FindService<ActivePlinkoObjects>();
    return active ? active->count : 0;
}

void PlinkoObject::Awake() {
    localHitMultipliers.reserve(ExpectedHitMultipliers);
    if (!rb) rb = GetGameObject().GetComponent<engine::Rigidbody>();
    shape = GetGameObject().GetComponent<engine::Collider>();
}

void PlinkoObject::OnEnable() {
    ++GetWorld().Service<ActivePlinkoObjects>().count;
    counted = true;
    // A pooled object starts a new life: no points used yet (a copy is given its parent's right after).
    localHitMultipliers.clear();
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetKinematic(false); // one sent to the counter last time flew as a kinematic body
        body->SetVelocity(glm::vec3(0.0f));
    }
    SetLayer(safeLayerName);
    // A collider that came in before its body would be taken out and put back in as the body's shape,
    // and putting a collider in or out costs as much as every pair in the world: it joins here, once.
    if (engine::Collider* collider = shape.Get()) collider->SetEnabled(true);
    layerTimer.Dispose();
    layerTimer = engine::Observable::Timer(collisionEnableDelay).TakeUntilDisable(*this).Subscribe([this] {
        EnableCollision();
    });
}

void PlinkoObject::OnDisable() {
    // Already out of the physics (it comes before this component); off, it stays out until the body
    // is back next time.
    if (engine::Collider* collider = shape.Get()) collider->SetEnabled(false);
    if (counted)
        if (auto* active = GetWorld().FindService<ActivePlinkoObjects>()) --active->count;
    counted = false;
    layerTimer.Dispose();
    disposable.Dispose();
}

void PlinkoObject::SetLayer(std::string_view layerName) {
    engine::GameObject& go = GetGameObject();
    if (!go.SetLayer(layerName))
        engine::Log::Error("PlinkoObject '" + go.GetName() + "': there is no physics layer \"" +
                               std::string(layerName) + "\"; name it in content/settings/Physics.json",
                           this);
}

void PlinkoObject::EnableCollision() {
    SetLayer(activeLayerName);
}

void PlinkoObject::ApplyExplosionForce(float force) {
    if (engine::Rigidbody* body = rb.Get())
        body->AddExplosionForce(force, GetTransform().Position(), ExplosionRadius, ExplosionUpwardsModifier,
                                engine::ForceMode::Impulse);
}

glm::vec3 PlinkoObject::GetOffsetPosition(int index) const {
    const float angle = glm::radians(static_cast<float>(index) * CopyAngleDegrees);
    return glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * spawnOffset;
}

void PlinkoObject::DuplicateObject(int multiplier) {
    if (multiplier <= 0) return;
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    const glm::vec3 at = GetTransform().Position();
    for (int i = 0; i < multiplier; ++i) {
        engine::GameObject* copy = pools->GetFromPool(PoolName::PlinkoObject, at + GetOffsetPosition(i), 0);
        if (!copy) return; // the pool has reported why
        if (PlinkoObject* object = copy->GetComponent<PlinkoObject>())
            object->InheritHitMultipliers(localHitMultipliers);
    }
}

void PlinkoObject::InheritHitMultipliers(
    std::span<const engine::Handle<PlinkoMultiplierPoint>> parentHitMultipliers) {
    if (parentHitMultipliers.data() == localHitMultipliers.data()) return;
    localHitMultipliers.assign(parentHitMultipliers.begin(), parentHitMultipliers.end());
}

bool PlinkoObject::HasUsed(const PlinkoMultiplierPoint& point) const {
    return std::any_of(
        localHitMultipliers.begin(), localHitMultipliers.end(),
        [&point](const engine::Handle<PlinkoMultiplierPoint>& used) { return used.Get() == &point; });
}

void PlinkoObject::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = *collision.gameObject;
    // Most touches are between objects, which are never multiplier points: no component search for them.
    if (other.CompareTag("PlinkoObject")) {
        ApplyExplosionForce(TouchForce);
        return;
    }
    if (PlinkoMultiplierPoint* point = other.GetComponent<PlinkoMultiplierPoint>()) {
        point->PunchEffect();
        ApplyExplosionForce(MultiplierForce);
        if (!HasUsed(*point)) {
            localHitMultipliers.emplace_back(point);
            DuplicateObject(point->Multiplier());
        }
    }
}

void PlinkoObject::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject->CompareTag("PlinkoForceApplicator")) ApplyExplosionForce(TouchForce);
}

void PlinkoObject::MoveToBar() {
    disposable.Dispose();
    disposable =
        engine::Observable::Timer(FlightDelay, 0.0f).TakeUntilDisable(*this).Subscribe([this] { FlyStep(); });
}

void PlinkoObject::FlyStep() {
    if (engine::Rigidbody* body = rb.Get()) body->SetKinematic(true);
    const std::optional<glm::vec3> point = PlinkoBallFlight::CounterPoint();
    if (!point) return; // no counter on screen: it hangs where it is until one shows
    const GameConfig* config = GameConfig::Instance();
    worldPos = *point + (config ? config->ScreenMoveOffset : glm::vec3(0.0f));
    if (!PlinkoBallFlight::Step(GetTransform(), worldPos, direction)) return;
    PoolManager::SpawnEffect(PoolName::NewBallFx, GetTransform().Position());
    disposable.Dispose();
    GetGameObject().SetActive(false);
}

} // namespace game
