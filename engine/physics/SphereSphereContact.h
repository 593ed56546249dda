#pragma once
// Sphere against sphere, private to the physics world. As the library's own, but the manifold is taken
// from the pool only while the two are within reach and given back when they part: in a crowd (a full
// plinko board) most pairs merely have overlapping bounds, and they then cost no manifold and no
// contact pass.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace engine::bt {

class SphereSphereContact final : public btActivatingCollisionAlgorithm {
public:
    SphereSphereContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                        const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b) {}
    ~SphereSphereContact() override { Release(); }
    SphereSphereContact(const SphereSphereContact&) = delete;
    SphereSphereContact& operator=(const SphereSphereContact&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

private:
    void Release();

    btPersistentManifold* manifold = nullptr;
};

} // namespace engine::bt
