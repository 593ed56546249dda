#pragma once
// The pair algorithms the physics world adds to the library's defaults, and the bounds test its
// deferred broadphase applies: for any bare Bullet world that must collide exactly as the game's does
// (the benchmarks' twins of the engine's scenes).
#include "engine/physics/SphereSphereContact.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::bt {

/// Spheres against boxes by their closed form (the library's default is the general convex search,
/// whose penetration solver is dear for a fast sphere deep in a box), and sphere pairs that hold a
/// manifold only while within reach. Must outlive the dispatcher it is registered on.
struct ContactAlgorithms {
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    SphereSphereContact::CreateFunc sphereSphere;

    ContactAlgorithms() { boxSphere.m_swapped = true; }
    void RegisterOn(btCollisionDispatcher& dispatcher) {
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &sphereSphere);
    }
    /// What btDefaultCollisionConstructionInfo::m_customCollisionAlgorithmMaxElementSize must be at least.
    static constexpr int LargestAlgorithm = static_cast<int>(sizeof(SphereSphereContact));
};

/// The deferred broadphase offers every pair of overlapping tree nodes again each step, so a pair may
/// wait until the two proxies' own bounds meet.
[[nodiscard]] inline bool BoundsMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

} // namespace engine::bt
