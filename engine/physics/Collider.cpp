/*
 * Ties a collider's place in the PhysicsWorld to its component's life. A slot of 0 or more means
 * it is in, and the parent and refresh paths touch the world only then. Enabling asks for the
 * service outright, while the other paths look it up and do nothing when there is none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace engine {

Collider::~Collider() {
    ++census;
    // The world may still hold the parked object or the lent shape, so it must forget them before
    // the deletes below.
    if (parkedIndex >= 0 || lentShape)
        if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Forget(*this);
    delete ownObject;
    delete shape;
}

void Collider::OnEnable() {
    // The one way in: bodies take in only colliders that are live already, so this one is not in yet.
    PhysicsWorld& physics = GetWorld().Service<PhysicsWorld>();
    if (slot < 0) physics.Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Remove(*this);
}

void Collider::OnParentChanged() {
    if (slot < 0) return;
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Reattach(*this);
}

void Collider::Refresh() {
    // Looked up only when registered; an unregistered collider just drops its shape. Remove must
    // precede the delete, as the world uses the old shape until then.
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
