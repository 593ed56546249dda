/*
 * Computes the contact of two spheres for Bullet. CreateFunc builds one algorithm per pair, and
 * each pass of processCollision then takes, refills or returns its manifold; the destructor
 * returns one still held.
 */
#include "engine/physics/SphereSphereContact.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <new>

namespace engine::bt {

void SphereSphereContact::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                           const btDispatcherInfo&, btManifoldResult* result) {
    const btVector3 diff = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
    const btScalar ra = static_cast<const btSphereShape*>(a->getCollisionShape())->getRadius();
    const btScalar rb = static_cast<const btSphereShape*>(b->getCollisionShape())->getRadius();
    const btScalar length = diff.length();
    // The threshold extends the reach past touching, so a near pair can report a point with a
    // positive distance.
    if (length > ra + rb + result->m_closestPointDistanceThreshold) {
        Release();
        return;
    }
    if (!manifold) manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    result->setPersistentManifold(manifold);
    // Rebuilt each step, as the library's own sphere pairs are: one point, on b's surface.
    manifold->clearManifold();
    // The normal points from b to a. Coinciding centres give no direction, so x is used.
    const btVector3 normal = length > SIMD_EPSILON ? diff / length : btVector3(1, 0, 0);
    // The distance is negative on overlap: radii 1 and 1 with centres 1.5 apart give -0.5.
    result->addContactPoint(normal, b->getWorldTransform().getOrigin() + normal * rb, length - ra - rb);
}

void SphereSphereContact::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold) manifolds.push_back(manifold);
}

void SphereSphereContact::Release() {
    // Runs on parting and again on destruction, so a second call must do nothing.
    if (!manifold) return;
    m_dispatcher->releaseManifold(manifold);
    manifold = nullptr;
}

btCollisionAlgorithm* SphereSphereContact::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    // The dispatcher owns this memory, hence placement new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereSphereContact));
    return new (memory) SphereSphereContact(info, a, b);
}

} // namespace engine::bt
