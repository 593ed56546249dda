#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace engine {

Collider::~Collider() {
    delete ownObject;
    delete shape;
}

void Collider::OnEnable() {
    // A body enabled earlier in the same activation may have taken this collider in already.
    if (slot < 0) GetWorld().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Remove(*this);
}

void Collider::Refresh() {
    PhysicsWorld* physics = slot >= 0 ? GetWorld().FindService<PhysicsWorld>() : nullptr;
    if (physics) physics->Remove(*this);
    delete shape;
    shape = nullptr;
    if (physics) physics->Add(*this);
}

void Collider::SetTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    Refresh();
}

void Collider::SetCenter(const glm::vec3& value) {
    center = value;
    Refresh();
}

} // namespace engine
