#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactAlgorithms.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

#include <LinearMath/btPoolAllocator.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

using bt::ToBt;
using bt::ToGlm;

namespace {

constexpr int NoResponse = btCollisionObject::CF_NO_CONTACT_RESPONSE;
// Contacts Bullet keeps a little beyond touching; a solid contact counts within this gap, a trigger
// only when the shapes really overlap.
constexpr float ContactGap = 0.005f;

int LayerBit(int layer) {
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

// Pairs need a body on one side and different bodies; the layer matrix is in the proxies' masks.
// With the deferred broadphase every pair of overlapping tree nodes is offered again each step, so a
// pair can wait until the objects' own bounds meet: the tree's nodes are fattened for motion, and in a
// crowd most of the pairs they offer would never touch.
struct PairFilter final : btOverlapFilterCallback {
    bool tight = false;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        if (tight && !bt::BoundsMeet(*p0, *p1)) return false;
        const int b0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
        const int b1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
        return (b0 | b1) != 0 && b0 != b1;
    }
};

// Bullet skips pairs of two sleeping objects, and static shapes sleep: a sleeping body would not see
// a static shape that came to it (or left it) until something else woke it.
struct WakeSleepers final : btBroadphaseAabbCallback {
    int group = 0;
    int mask = 0;
    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & mask) || !(group & proxy->m_collisionFilterMask)) return true;
        auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (body && !body->isStaticOrKinematicObject() && !body->isActive()) body->activate();
        return true;
    }
};

// Finds the pairs of one proxy that Bullet would have found had it just been added: used when a proxy
// stays in the broadphase but comes back (a parked collider) or changes its filter (a new layer).
struct PairFinder final : btBroadphaseAabbCallback {
    btBroadphaseProxy* self = nullptr;
    btOverlappingPairCache* cache = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy == self) return true;
        if (!TestAabbAgainstAabb2(self->m_aabbMin, self->m_aabbMax, proxy->m_aabbMin, proxy->m_aabbMax))
            return true;
        // The cache runs the pair filter; a pair it has already is found, not added twice.
        cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }
};

btDefaultCollisionConstructionInfo ConstructionInfo(const PhysicsSettings* settings) {
    btDefaultCollisionConstructionInfo info;
    if (settings) {
        info.m_defaultMaxPersistentManifoldPoolSize = settings->manifoldPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = settings->algorithmPoolSize;
    }
    // The algorithm pool's blocks must hold our own algorithms too.
    info.m_customCollisionAlgorithmMaxElementSize = bt::ContactAlgorithms::LargestAlgorithm;
    return info;
}

} // namespace

struct PhysicsWorld::Impl {
    struct Slot {
        Collider* collider = nullptr;
        Transform* transform = nullptr;
        GameObject* object = nullptr;
        btCollisionObject* object3d = nullptr;
        uint32_t generation = 1;
        uint32_t stamp = 0;
        uint32_t queryMark = 0;
        int32_t activeIndex = -1;
        int layer = 0;
        glm::vec3 scale{1.0f};
        glm::vec3 offset{0.0f}; // centre x scale, in the object's axes
        bool primary = false;
        bool dynamic = false;
        bool isStatic = false;
    };
    struct Pair {
        uint64_t key = 0;
        uint32_t genA = 0, genB = 0;
        bool trigger = false;
        uint32_t contactBegin = 0, contactCount = 0; // A's view at begin, B's view right after
        glm::vec3 relativeVelocity{0.0f};            // A minus B
        [[nodiscard]] int32_t A() const { return static_cast<int32_t>(key >> 32); }
        [[nodiscard]] int32_t B() const { return static_cast<int32_t>(key & 0xFFFFFFFFu); }
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool previous;
        uint32_t pair;
    };

    // A collider taken out of the world keeps its Bullet object in the broadphase, filtered out of
    // every pair and query and out of the simulation, so switching pooled objects on and off never
    // makes or frees a proxy. The owner (the collider for its own object, the body for its rigid
    // body) holds its entry's index.
    struct Parked {
        btCollisionObject* object = nullptr;
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        uint32_t since = 0; // the step it was parked at
    };
    // Each step still passes over every object in Bullet's world, parked or not: one that has waited
    // this long is not being cycled and leaves for real (a few are looked at per step).
    static constexpr uint32_t ParkedSteps = 150;
    static constexpr size_t ParkedChecksPerStep = 16;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    // Cheaper sphere contacts: shots at gates, bars and bricks; crowds of plinko objects.
    bt::ContactAlgorithms algorithms;

    std::vector<Slot> slots;
    std::vector<int32_t> freeSlots;
    std::vector<int32_t> active;
    std::vector<Pair> current, previous;
    std::vector<ContactPoint> contacts;
    std::vector<Event> events;
    std::vector<Collider*> scratch;
    std::vector<Parked> parked;
    // Colliders whose body was about to come in when they did; they wait for it (see Add).
    std::vector<Handle<Collider>> waiting;
    int manifoldPool = PhysicsSettings::DefaultPoolSize;
    int algorithmPool = PhysicsSettings::DefaultPoolSize;
    uint32_t steps = 0;
    size_t sweep = 0;
    bool manifoldOverflowReported = false;
    bool algorithmOverflowReported = false;

    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1.0f, 1.0f, 1.0f)};
    btCollisionObject queryObject;
    uint32_t queryMark = 0;
    int32_t nextBodyId = 1;
    bool matrixDirty = false;

    explicit Impl(const PhysicsSettings* settings) : config(ConstructionInfo(settings)) {
        if (settings) {
            manifoldPool = settings->manifoldPoolSize;
            algorithmPool = settings->algorithmPoolSize;
            broadphase.m_deferedcollide = settings->deferredBroadphase;
            filter.tight = settings->deferredBroadphase;
        }
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        algorithms.RegisterOn(dispatcher);
        dynamics.setForceUpdateAllAabbs(false);
        queryBox.setMargin(0.001f);
        slots.reserve(1024);
        active.reserve(1024);
        current.reserve(1024);
        previous.reserve(1024);
        contacts.reserve(4096);
        events.reserve(2048);
        parked.reserve(1024);
    }

    [[nodiscard]] Collider* Resolve(int32_t slot, uint32_t generation) const {
        const Slot& s = slots[static_cast<size_t>(slot)];
        return s.generation == generation ? s.collider : nullptr;
    }

    [[nodiscard]] static glm::vec3 VelocityOf(const btCollisionObject* o, const Collider* c) {
        if (const btRigidBody* b = btRigidBody::upcast(o)) return ToGlm(b->getLinearVelocity());
        if (c && c->AttachedRigidbody()) return c->AttachedRigidbody()->Velocity();
        return glm::vec3(0.0f);
    }

    void AddToWorld(Slot& s, const uint32_t* matrix) {
        const int group = LayerBit(s.layer);
        const int mask = static_cast<int>(matrix[s.layer]);
        if (int32_t* entry = ParkedIndexOf(s); entry && *entry >= 0) {
            Unpark(*entry);
            btBroadphaseProxy* proxy = s.object3d->getBroadphaseHandle();
            proxy->m_collisionFilterGroup = group;
            proxy->m_collisionFilterMask = mask;
            dynamics.updateSingleAabb(s.object3d);
            FindPairs(*proxy);
            return;
        }
        if (s.primary)
            dynamics.addRigidBody(static_cast<btRigidBody*>(s.object3d), group, mask);
        else
            dynamics.addCollisionObject(s.object3d, group, mask);
    }
    // Re-filters a proxy in place: its pairs end and those its new filter allows are found again.
    void Refilter(Slot& s, const uint32_t* matrix) {
        btBroadphaseProxy* proxy = s.object3d->getBroadphaseHandle();
        broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
        proxy->m_collisionFilterGroup = LayerBit(s.layer);
        proxy->m_collisionFilterMask = static_cast<int>(matrix[s.layer]);
        FindPairs(*proxy);
    }
    void FindPairs(btBroadphaseProxy& proxy) {
        PairFinder finder;
        finder.self = &proxy;
        finder.cache = broadphase.getOverlappingPairCache();
        broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, finder);
    }
    // The index field of the owner of the slot's Bullet object.
    [[nodiscard]] static int32_t* ParkedIndexOf(Slot& s) {
        if (s.primary) return s.collider->attached ? &s.collider->attached->parkedIndex : nullptr;
        return &s.collider->parkedIndex;
    }
    // Past its pools Bullet allocates each manifold and pair algorithm on its own, every time a pair
    // begins: said once per world, with the numbers the settings need.
    void ReportPoolOverflow() {
        if (!manifoldOverflowReported && dispatcher.getNumManifolds() > manifoldPool) {
            manifoldOverflowReported = true;
            Log::Warning("physics: " + std::to_string(dispatcher.getNumManifolds()) +
                      " contact manifolds are in use, more than the pool of " + std::to_string(manifoldPool) +
                      "; raise \"manifoldPoolSize\" in the physics settings to keep steps from allocating.");
        }
        if (!algorithmOverflowReported && config.getCollisionAlgorithmPool()->getFreeCount() == 0) {
            algorithmOverflowReported = true;
            Log::Warning("physics: every one of the " + std::to_string(algorithmPool) +
                      " pair algorithms is in use; raise \"algorithmPoolSize\" in the physics settings to keep"
                      " steps from allocating.");
        }
    }
    // Takes the slot's object out of every pair and query and out of the simulation, leaving its proxy.
    void Park(Slot& s) {
        btCollisionObject* o = s.object3d;
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
        proxy->m_collisionFilterGroup = 0;
        proxy->m_collisionFilterMask = 0;
        o->setUserIndex(-1);
        // Asleep and, if a body, kinematic: each step's passes over the world's objects then skip it
        // at once (no integration, no kinematic velocities, no bounds). Coming back sets both again.
        if (auto* body = btRigidBody::upcast(o)) {
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->clearForces();
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        o->forceActivationState(ISLAND_SLEEPING);
        int32_t* entry = ParkedIndexOf(s);
        assert(*entry < 0 && "parked twice");
        *entry = static_cast<int32_t>(parked.size());
        parked.push_back({o, s.primary ? nullptr : s.collider, s.primary ? s.collider->attached : nullptr, steps});
    }
    void EvictLongParked() {
        for (size_t n = 0; n < ParkedChecksPerStep && !parked.empty(); ++n) {
            if (sweep >= parked.size()) sweep = 0;
            if (steps - parked[sweep].since > ParkedSteps)
                Evict(static_cast<int32_t>(sweep)); // the last one moves here: look at it next
            else
                ++sweep;
        }
    }
    // Forgets a parked entry (its object stays in Bullet's world: the caller brings it back or takes it
    // out).
    void Unpark(int32_t index) {
        Parked& gone = parked[static_cast<size_t>(index)];
        if (gone.collider) gone.collider->parkedIndex = -1;
        if (gone.body) gone.body->parkedIndex = -1;
        if (static_cast<size_t>(index) + 1 != parked.size()) {
            gone = parked.back();
            if (gone.collider) gone.collider->parkedIndex = index;
            if (gone.body) gone.body->parkedIndex = index;
        }
        parked.pop_back();
    }
    // Takes a parked object out of Bullet's world for good (its owner is going, or uses another object).
    void Evict(int32_t index) {
        btCollisionObject* o = parked[static_cast<size_t>(index)].object;
        Unpark(index);
        if (auto* body = btRigidBody::upcast(o))
            dynamics.removeRigidBody(body);
        else
            dynamics.removeCollisionObject(o);
    }
    // Wakes the sleeping bodies whose bounds meet [min, max] and that pair with this shape's layer.
    void WakeSleepersIn(const btBroadphaseProxy& shape, const btVector3& min, const btVector3& max) {
        WakeSleepersIn(shape.m_collisionFilterGroup, shape.m_collisionFilterMask, min, max);
    }
    void WakeSleepersIn(int group, int mask, const btVector3& min, const btVector3& max) {
        WakeSleepers wake;
        wake.group = group;
        wake.mask = mask;
        broadphase.aabbTest(min, max, wake);
    }
    void RemoveFromWorld(Slot& s) {
        if (s.primary)
            dynamics.removeRigidBody(static_cast<btRigidBody*>(s.object3d));
        else
            dynamics.removeCollisionObject(s.object3d);
    }

    // Pose of the shape: the object's pose moved by the collider's centre. Bullet refreshes the bounds
    // of awake objects itself when it steps; sleeping (static) ones, and any outside a step, are ours.
    void PushPose(Slot& s, Collider& c, bool adding, bool inStep) {
        Transform& t = *s.transform;
        const glm::vec3 position = t.Position();
        const glm::quat rotation = t.Rotation();
        const glm::vec3 scale = t.LossyScale();
        if (adding || scale != s.scale) {
            s.scale = scale;
            // Bullet rescales a shape by dividing by its old scaling, so a zero scale (a body shrunk
            // away by a tween) would break the shape for good: the scaling stays just off zero.
            glm::vec3 scaling = c.ShapeScaling(scale);
            for (int k = 0; k < 3; ++k)
                if (std::abs(scaling[k]) < 1e-4f) scaling[k] = std::copysign(1e-4f, scaling[k]);
            c.shape->setLocalScaling(ToBt(scaling));
        }
        s.offset = c.center * scale;
        const btTransform pose(ToBt(rotation), ToBt(position + rotation * s.offset));
        s.object3d->setWorldTransform(pose);
        if (s.primary && s.dynamic) {
            auto* body = static_cast<btRigidBody*>(s.object3d);
            body->setInterpolationWorldTransform(pose);
            body->activate();
        }
        if (!adding && s.isStatic) {
            const btBroadphaseProxy& proxy = *s.object3d->getBroadphaseHandle();
            const btVector3 oldMin = proxy.m_aabbMin, oldMax = proxy.m_aabbMax;
            dynamics.updateSingleAabb(s.object3d);
            // One query over both boxes wakes what the collider left and what it now covers.
            if (oldMin != proxy.m_aabbMin || oldMax != proxy.m_aabbMax) {
                btVector3 lo = oldMin, hi = oldMax;
                lo.setMin(proxy.m_aabbMin);
                hi.setMax(proxy.m_aabbMax);
                WakeSleepersIn(proxy, lo, hi);
            }
        } else if (!adding && !inStep) {
            dynamics.updateSingleAabb(s.object3d);
        }
        s.stamp = t.ChangeStamp();
    }
};

// ---------------------------------------------------------------- setup

namespace {
const PhysicsSettings* ProjectSettings(const World& world) {
    const std::vector<PhysicsSettings*> all = world.LoadAllAssets<PhysicsSettings>();
    return all.empty() ? nullptr : all.front();
}
} // namespace

PhysicsWorld::PhysicsWorld(World& w) : PhysicsWorld(w, ProjectSettings(w)) {}

PhysicsWorld::PhysicsWorld(World& w, const PhysicsSettings* settings)
    : world(w), impl(std::make_unique<Impl>(settings)) {
    for (uint32_t& row : matrix)
        row = AllLayers;
    impl->dynamics.setGravity(ToBt(gravity));
    hook = world.AddFrameHook(FramePhase::FixedStep, 0, [this] { Simulate(world.Clock().fixedDeltaTime); });
    if (settings) ApplySettings(*settings);
}

PhysicsWorld::~PhysicsWorld() {
    world.RemoveFrameHook(hook);
    // Colliders that outlive their world (never in a loaded scene) must not reach back into it.
    for (auto& s : impl->slots)
        if (s.collider) {
            impl->RemoveFromWorld(s);
            s.collider->slot = -1;
            s.collider->attached = nullptr;
        }
    while (!impl->parked.empty())
        impl->Evict(static_cast<int32_t>(impl->parked.size() - 1));
}

void PhysicsWorld::Forget(Collider& c) {
    if (c.parkedIndex >= 0) impl->Evict(c.parkedIndex);
    // A parked body must not keep a shape that goes with its collider.
    if (c.lentShape && c.shape)
        for (size_t i = impl->parked.size(); i-- > 0;)
            if (impl->parked[i].object->getCollisionShape() == c.shape) impl->Evict(static_cast<int32_t>(i));
}

void PhysicsWorld::Forget(Rigidbody& rb) {
    if (rb.parkedIndex >= 0) impl->Evict(rb.parkedIndex);
}

void PhysicsWorld::SetGravity(const glm::vec3& value) {
    gravity = value;
    impl->dynamics.setGravity(ToBt(value));
    for (int32_t index : impl->active) {
        Impl::Slot& s = impl->slots[static_cast<size_t>(index)];
        if (s.primary && s.dynamic && s.collider->AttachedRigidbody()->useGravity) {
            static_cast<btRigidBody*>(s.object3d)->setGravity(ToBt(value));
            static_cast<btRigidBody*>(s.object3d)->activate();
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::Count || b >= Layers::Count) {
        Log::Error("IgnoreLayerCollision: layer " + std::to_string(a < 0 || a >= Layers::Count ? a : b) +
                   " is out of range; layers are 0 to 31.");
        return;
    }
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        matrix[a] &= ~bitB;
        matrix[b] &= ~bitA;
    } else {
        matrix[a] |= bitB;
        matrix[b] |= bitA;
    }
    impl->matrixDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= Layers::Count || b >= Layers::Count) return false;
    return (matrix[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < Layers::Count ? matrix[layer] : 0u;
}

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
    Layers& layers = world.GetLayers();
    for (size_t i = 0; i < settings.layers.size() && i < static_cast<size_t>(Layers::Count); ++i)
        layers.SetName(static_cast<int>(i), settings.layers[i]);
    for (uint32_t& row : matrix)
        row = AllLayers;
    for (const auto& pair : settings.ignoredPairs) {
        if (pair.size() != 2) continue; // PhysicsSettings::Parse reports these
        const int a = layers.NameToLayer(pair[0]);
        const int b = layers.NameToLayer(pair[1]);
        if (a < 0 || b < 0) {
            Log::Error("Physics settings '" + settings.GetName() +
                       "': ignoredPairs names an unknown layer \"" + (a < 0 ? pair[0] : pair[1]) +
                       "\"; add it to \"layers\" or fix the name.");
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
    impl->matrixDirty = true;
    SetGravity(settings.gravity);
}

size_t PhysicsWorld::ColliderCount() const {
    return impl->active.size();
}
size_t PhysicsWorld::PairCount() const {
    return impl->previous.size();
}

// ---------------------------------------------------------------- colliders and bodies

void PhysicsWorld::Add(Collider& c) {
    assert(c.slot < 0 && "collider added twice");
    Impl& m = *impl;
    // A body above that is switching on in this same activation takes this collider in when it
    // comes; going in now would mean going in as static and again as the body's a moment later.
    if (BodyAboutToComeIn(c.GetTransform())) {
        m.waiting.emplace_back(c);
        return;
    }
    int32_t index;
    if (!m.freeSlots.empty()) {
        index = m.freeSlots.back();
        m.freeSlots.pop_back();
    } else {
        index = static_cast<int32_t>(m.slots.size());
        m.slots.emplace_back();
    }
    Impl::Slot& s = m.slots[static_cast<size_t>(index)];
    s.collider = &c;
    s.transform = &c.GetTransform();
    s.object = &c.GetGameObject();
    s.layer = s.object->GetLayer();
    s.activeIndex = static_cast<int32_t>(m.active.size());
    m.active.push_back(index);
    c.slot = index;
    if (!c.shape) c.shape = c.CreateShape();

    // One that has not registered yet rebinds us when it does.
    Rigidbody* rb = NearestBody(*s.transform);
    c.attached = rb;

    s.primary = rb && rb->primarySlot < 0 && &rb->GetGameObject() == s.object;
    s.dynamic = s.primary && !rb->isKinematic;
    s.isStatic = rb == nullptr;
    if (s.primary) {
        if (!rb->body) {
            btRigidBody::btRigidBodyConstructionInfo info(rb->mass, nullptr, c.shape);
            rb->body = new btRigidBody(info);
        } else {
            rb->body->setCollisionShape(c.shape);
        }
        rb->primarySlot = index;
        c.lentShape = true;
        s.object3d = rb->body;
    } else {
        if (!c.ownObject) c.ownObject = new btCollisionObject();
        c.ownObject->setCollisionShape(c.shape);
        int flags = c.ownObject->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                         btCollisionObject::CF_KINEMATIC_OBJECT | NoResponse);
        flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c.isTrigger) flags |= NoResponse;
        c.ownObject->setCollisionFlags(flags);
        // Static shapes sleep so that Bullet does not refresh their bounds each step; we do when they move.
        c.ownObject->forceActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        s.object3d = c.ownObject;
    }
    s.object3d->setUserIndex(index);
    s.object3d->setUserIndex2(rb ? rb->id : 0);
    m.PushPose(s, c, true, false);
    if (s.primary) {
        auto* body = rb->body;
        body->setInterpolationWorldTransform(body->getWorldTransform());
        rb->ApplySettings(c.isTrigger);
        body->setLinearVelocity(s.dynamic ? ToBt(rb->pendingVelocity) : btVector3(0, 0, 0));
        body->setAngularVelocity(s.dynamic ? ToBt(rb->pendingAngularVelocity) : btVector3(0, 0, 0));
    }
    m.AddToWorld(s, matrix);
    if (s.primary && !s.dynamic) rb->body->forceActivationState(DISABLE_DEACTIVATION);
    if (s.isStatic) {
        const btBroadphaseProxy& proxy = *s.object3d->getBroadphaseHandle();
        m.WakeSleepersIn(proxy, proxy.m_aabbMin, proxy.m_aabbMax);
    }
}

Rigidbody* PhysicsWorld::NearestBody(Transform& from) {
    for (Transform* t = &from; t; t = t->Parent())
        if (Rigidbody* found = t->GetGameObject().GetComponent<Rigidbody>(); found && found->registered)
            return found;
    return nullptr;
}

bool PhysicsWorld::BodyAboutToComeIn(Transform& from) const {
    for (Transform* t = &from; t; t = t->Parent())
        if (Rigidbody* found = t->GetGameObject().GetComponent<Rigidbody>(); found && found != leaving) {
            if (found->registered) return false;
            if (found->IsActiveAndEnabled() && !found->IsLive()) return true;
        }
    return false;
}

void PhysicsWorld::AddWaiting() {
    Impl& m = *impl;
    if (m.waiting.empty()) return;
    // Normally the body took each in already; one whose body was switched off before it came in
    // goes in now on its own.
    for (size_t i = 0; i < m.waiting.size(); ++i) {
        Collider* c = m.waiting[i].Get();
        if (c && c->slot < 0 && c->IsLive() && !c->IsDestroying() && !BodyAboutToComeIn(c->GetTransform()))
            Add(*c);
    }
    m.waiting.clear();
}

void PhysicsWorld::Reattach(Collider& c) {
    if (c.slot < 0 || NearestBody(c.GetTransform()) == c.attached) return;
    Remove(c);
    Add(c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot < 0) return;
    Impl& m = *impl;
    const int32_t index = c.slot;
    Impl::Slot& s = m.slots[static_cast<size_t>(index)];
    // A sleeping body resting on this shape would stay where it was, held up by nothing: wake what it
    // overlapped. A trigger holds nothing up, and its pairs end silently anyway.
    const btBroadphaseProxy* proxy = s.object3d->getBroadphaseHandle();
    const bool wake = proxy && !c.isTrigger;
    const int group = wake ? proxy->m_collisionFilterGroup : 0,
              mask = wake ? proxy->m_collisionFilterMask : 0;
    const btVector3 min = wake ? proxy->m_aabbMin : btVector3(0, 0, 0);
    const btVector3 max = wake ? proxy->m_aabbMax : btVector3(0, 0, 0);
    if (s.primary) {
        Rigidbody* rb = c.attached;
        rb->pendingVelocity = ToGlm(rb->body->getLinearVelocity());
        rb->pendingAngularVelocity = ToGlm(rb->body->getAngularVelocity());
        rb->primarySlot = -1;
    }
    m.Park(s);
    if (wake) m.WakeSleepersIn(group, mask, min, max);
    // Swap-remove from the active list.
    const int32_t last = m.active.back();
    m.active[static_cast<size_t>(s.activeIndex)] = last;
    m.slots[static_cast<size_t>(last)].activeIndex = s.activeIndex;
    m.active.pop_back();

    s = Impl::Slot{.generation = s.generation + 1};
    m.freeSlots.push_back(index);
    c.slot = -1;
    c.attached = nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    rb.registered = true;
    rb.id = impl->nextBodyId++;
    if (impl->nextBodyId <= 0) impl->nextBodyId = 1;
    Rebind(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    rb.registered = false;
    // Its colliders go to the next body up, or become static: none waits for this one.
    leaving = &rb;
    Rebind(rb);
    leaving = nullptr;
    rb.id = 0;
}

void PhysicsWorld::Rebind(Rigidbody& rb) {
    // Every collider in the subtree may now belong elsewhere; put each back in and let Add decide.
    auto& list = rb.subtreeColliders;
    if (rb.subtreeHierarchy != world.HierarchyVersion() || rb.subtreeCensus != Collider::census) {
        std::vector<Collider*>& found = impl->scratch;
        found.clear();
        rb.GetGameObject().GetComponentsInChildren<Collider>(found, true);
        list.assign(found.begin(), found.end());
        found.clear();
        rb.subtreeHierarchy = world.HierarchyVersion();
        rb.subtreeCensus = Collider::census;
    }
    for (Collider* c : list)
        if (c->slot >= 0) Remove(*c);
    // Only colliders whose own OnEnable has run: one later in the same activation is active already but
    // adds itself when its turn comes, and a callback before then may switch it off without telling it.
    for (Collider* c : list)
        if (c->IsLive() && !c->IsDestroying() && c->slot < 0) Add(*c);
}

void PhysicsWorld::RefreshBody(Rigidbody& rb) {
    if (!rb.IsSimulated()) return;
    // In place: the body keeps its proxy and its pairs; only what the solver reads changes.
    Impl::Slot& s = impl->slots[static_cast<size_t>(rb.primarySlot)];
    s.dynamic = !rb.isKinematic;
    rb.ApplySettings(s.collider->isTrigger);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncTransforms() {
    SyncTransforms(false);
}

void PhysicsWorld::SyncTransforms(bool inStep) {
    AddWaiting();
    Impl& m = *impl;
    const bool relayerAll = m.matrixDirty;
    m.matrixDirty = false;
    for (size_t i = 0; i < m.active.size(); ++i) {
        Impl::Slot& s = m.slots[static_cast<size_t>(m.active[i])];
        const int layer = s.object->GetLayer();
        if (layer != s.layer || relayerAll) {
            s.layer = layer;
            m.Refilter(s, matrix);
        }
        if (s.transform->ChangeStamp() != s.stamp) m.PushPose(s, *s.collider, false, inStep);
    }
}

void PhysicsWorld::Simulate(float seconds) {
    Impl& m = *impl;
    SyncTransforms(true);
    m.dynamics.stepSimulation(seconds, 0);
    ++m.steps;
    m.ReportPoolOverflow();
    m.EvictLongParked();

    // Read the pairs into our own arrays before any callback can change the world.
    m.current.clear();
    m.contacts.clear();
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const bool trigger = ((o0->getCollisionFlags() | o1->getCollisionFlags()) & NoResponse) != 0;
        const float gap = trigger ? 0.0f : ContactGap;
        int touching = 0;
        for (int k = 0; k < points; ++k)
            if (manifold->getContactPoint(k).getDistance() <= gap) ++touching;
        if (touching == 0) continue;

        int32_t a = o0->getUserIndex(), b = o1->getUserIndex();
        const bool swapped = a > b;
        if (swapped) {
            std::swap(a, b);
            std::swap(o0, o1);
        }
        const Impl::Slot& sa = m.slots[static_cast<size_t>(a)];
        const Impl::Slot& sb = m.slots[static_cast<size_t>(b)];
        Impl::Pair pair;
        pair.key = (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b);
        pair.genA = sa.generation;
        pair.genB = sb.generation;
        pair.trigger = trigger;
        if (!trigger) {
            pair.relativeVelocity = Impl::VelocityOf(o0, sa.collider) - Impl::VelocityOf(o1, sb.collider);
            pair.contactBegin = static_cast<uint32_t>(m.contacts.size());
            // Bullet's normal points from its body 1 towards its body 0.
            const float toA = swapped ? -1.0f : 1.0f;
            for (int view = 0; view < 2; ++view)
                for (int k = 0; k < points; ++k) {
                    const btManifoldPoint& p = manifold->getContactPoint(k);
                    if (p.getDistance() > gap) continue;
                    ContactPoint cp;
                    cp.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                    cp.normal = ToGlm(p.m_normalWorldOnB) * (view == 0 ? toA : -toA);
                    cp.separation = p.getDistance();
                    m.contacts.push_back(cp);
                }
            pair.contactCount = static_cast<uint32_t>(touching);
        }
        m.current.push_back(pair);
    }
    std::sort(m.current.begin(), m.current.end(),
              [](const Impl::Pair& x, const Impl::Pair& y) { return x.key < y.key; });
    m.current.erase(std::unique(m.current.begin(), m.current.end(),
                                [](const Impl::Pair& x, const Impl::Pair& y) { return x.key == y.key; }),
                    m.current.end());

    // Bodies back to their transforms, so callbacks see the new poses.
    for (int32_t index : m.active) {
        Impl::Slot& s = m.slots[static_cast<size_t>(index)];
        if (!s.dynamic) continue;
        const auto* body = static_cast<const btRigidBody*>(s.object3d);
        if (!body->isActive()) continue;
        const btTransform& pose = body->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        s.transform->SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * s.offset, rotation);
        (void)s.transform->LocalToWorld(); // settles the stamp: the next change must bump it again
        s.stamp = s.transform->ChangeStamp();
    }

    // Enter, stay and exit from the two sorted lists. A pair of the last step counts only while both of
    // its colliders are the same ones (a slot may have been freed and reused since).
    m.events.clear();
    size_t i = 0, j = 0;
    auto previousAlive = [&](const Impl::Pair& p) {
        return m.Resolve(p.A(), p.genA) != nullptr && m.Resolve(p.B(), p.genB) != nullptr;
    };
    while (i < m.current.size() || j < m.previous.size()) {
        if (j < m.previous.size() && !previousAlive(m.previous[j])) {
            ++j;
            continue;
        }
        if (j >= m.previous.size() || (i < m.current.size() && m.current[i].key < m.previous[j].key)) {
            m.events.push_back({Impl::Kind::Enter, false, static_cast<uint32_t>(i++)});
        } else if (i >= m.current.size() || m.previous[j].key < m.current[i].key) {
            m.events.push_back({Impl::Kind::Exit, true, static_cast<uint32_t>(j++)});
        } else {
            m.events.push_back({Impl::Kind::Stay, false, static_cast<uint32_t>(i++)});
            ++j;
        }
    }

    for (const Impl::Event& e : m.events) {
        const Impl::Pair& p = (e.previous ? m.previous : m.current)[e.pair];
        const int32_t slotA = p.A(), slotB = p.B();
        const uint32_t genA = p.genA, genB = p.genB;
        auto bothIn = [&] { return m.Resolve(slotA, genA) && m.Resolve(slotB, genB); };
        if (!bothIn()) continue;

        // Each side's object, then its body's object when that is another one.
        auto deliver = [&](Collider& receiver, auto&& call) {
            GameObject* targets[2] = {&receiver.GetGameObject(), nullptr};
            if (Rigidbody* rb = receiver.AttachedRigidbody(); rb && &rb->GetGameObject() != targets[0])
                targets[1] = &rb->GetGameObject();
            for (GameObject* go : targets) {
                if (!go) continue;
                for (size_t k = 0; k < go->ComponentCount(); ++k) {
                    Component& comp = go->ComponentAt(k);
                    if (comp.IsDestroying()) continue;
                    call(comp);
                    if (!bothIn()) return;
                }
            }
        };
        for (int side = 0; side < 2 && bothIn(); ++side) {
            Collider& self = *m.Resolve(side == 0 ? slotA : slotB, side == 0 ? genA : genB);
            Collider& other = *m.Resolve(side == 0 ? slotB : slotA, side == 0 ? genB : genA);
            if (p.trigger) {
                switch (e.kind) {
                case Impl::Kind::Enter:
                    deliver(self, [&](Component& c) { c.OnTriggerEnter(other); });
                    break;
                case Impl::Kind::Stay:
                    deliver(self, [&](Component& c) { c.OnTriggerStay(other); });
                    break;
                case Impl::Kind::Exit:
                    deliver(self, [&](Component& c) { c.OnTriggerExit(other); });
                    break;
                }
                continue;
            }
            Collision collision;
            collision.collider = &other;
            collision.rigidbody = other.AttachedRigidbody();
            collision.gameObject = &other.GetGameObject();
            collision.relativeVelocity = side == 0 ? p.relativeVelocity : -p.relativeVelocity;
            if (e.kind != Impl::Kind::Exit)
                collision.contacts = std::span<const ContactPoint>(
                    m.contacts.data() + p.contactBegin + (side == 0 ? 0 : p.contactCount), p.contactCount);
            switch (e.kind) {
            case Impl::Kind::Enter:
                deliver(self, [&](Component& c) { c.OnCollisionEnter(collision); });
                break;
            case Impl::Kind::Stay:
                deliver(self, [&](Component& c) { c.OnCollisionStay(collision); });
                break;
            case Impl::Kind::Exit:
                deliver(self, [&](Component& c) { c.OnCollisionExit(collision); });
                break;
            }
        }
    }
    std::swap(m.previous, m.current);
    m.current.clear();
}

// ---------------------------------------------------------------- queries

struct OverlapSink final : btCollisionWorld::ContactResultCallback {
    PhysicsWorld::Impl* impl = nullptr;
    const btCollisionObject* query = nullptr;
    uint32_t layerMask = AllLayers;
    bool triggers = true;
    std::span<Collider*> buffer;
    std::vector<Collider*>* grow = nullptr;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
};

namespace {

bool Admits(const btCollisionObject* o, int layer, uint32_t layerMask, bool triggers) {
    if (!(layerMask & (1u << layer))) return false;
    return triggers || !(o->getCollisionFlags() & NoResponse);
}

} // namespace

bool OverlapSink::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == query) return false;
    const int slot = o->getUserIndex();
    if (slot < 0 || static_cast<size_t>(slot) >= impl->slots.size()) return false;
    return Admits(o, impl->slots[static_cast<size_t>(slot)].layer, layerMask, triggers);
}

btScalar OverlapSink::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                      const btCollisionObjectWrapper* w1, int, int) {
    if (cp.getDistance() > 0.0f) return 0;
    const btCollisionObject* other =
        w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
    auto& s = impl->slots[static_cast<size_t>(other->getUserIndex())];
    if (s.queryMark == impl->queryMark || !s.collider) return 0;
    s.queryMark = impl->queryMark;
    if (grow) {
        grow->push_back(s.collider);
        ++count;
    } else if (static_cast<size_t>(count) < buffer.size()) {
        buffer[static_cast<size_t>(count++)] = s.collider;
    }
    return 0;
}

static int RunOverlap(PhysicsWorld::Impl& m, btCollisionShape& shape, const btTransform& pose,
                      std::span<Collider*> buffer, std::vector<Collider*>* grow, uint32_t mask,
                      QueryTriggers t) {
    m.queryObject.setCollisionShape(&shape);
    m.queryObject.setWorldTransform(pose);
    if (++m.queryMark == 0) {
        for (auto& s : m.slots)
            s.queryMark = 0;
        m.queryMark = 1;
    }
    OverlapSink sink;
    sink.impl = &m;
    sink.query = &m.queryObject;
    sink.layerMask = mask;
    sink.triggers = t == QueryTriggers::Collide;
    sink.buffer = buffer;
    sink.grow = grow;
    m.dynamics.contactTest(&m.queryObject, sink);
    return sink.count;
}

int PhysicsWorld::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                        uint32_t mask, QueryTriggers t) {
    impl->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    return RunOverlap(*impl, impl->querySphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                      results, nullptr, mask, t);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t mask,
                                                   QueryTriggers t) {
    std::vector<Collider*> out;
    impl->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    RunOverlap(*impl, impl->querySphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), {}, &out,
               mask, t);
    return out;
}

int PhysicsWorld::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                     const glm::quat& rotation, std::span<Collider*> results, uint32_t mask,
                                     QueryTriggers t) {
    impl->queryBox.setLocalScaling(ToBt(glm::max(halfExtents, glm::vec3(1e-4f))));
    return RunOverlap(*impl, impl->queryBox, btTransform(ToBt(rotation), ToBt(center)), results, nullptr,
                      mask, t);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, uint32_t mask, QueryTriggers t) {
    std::vector<Collider*> out;
    impl->queryBox.setLocalScaling(ToBt(glm::max(halfExtents, glm::vec3(1e-4f))));
    RunOverlap(*impl, impl->queryBox, btTransform(ToBt(rotation), ToBt(center)), {}, &out, mask, t);
    return out;
}

namespace {

// Collects ray hits into a caller's buffer; `closestOnly` keeps one, the nearest.
struct RaySink final : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl* impl = nullptr;
    uint32_t layerMask = AllLayers;
    bool triggers = true;
    bool closestOnly = true;
    btVector3 from, to;
    std::span<RaycastHit> buffer;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
};

} // namespace

bool RaySink::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const int slot = o->getUserIndex();
    if (slot < 0 || static_cast<size_t>(slot) >= impl->slots.size()) return false;
    return Admits(o, impl->slots[static_cast<size_t>(slot)].layer, layerMask, triggers);
}

btScalar RaySink::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btCollisionObject* o = r.m_collisionObject;
    Collider* collider = impl->slots[static_cast<size_t>(o->getUserIndex())].collider;
    if (!collider) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = collider;
    hit.point = ToGlm(from.lerp(to, r.m_hitFraction));
    hit.normal = ToGlm(normal.normalized());
    hit.distance = (to - from).length() * r.m_hitFraction;
    m_collisionObject = o;
    if (closestOnly) {
        m_closestHitFraction = r.m_hitFraction;
        if (buffer.empty()) return m_closestHitFraction;
        buffer[0] = hit;
        count = 1;
        return m_closestHitFraction;
    }
    // Keep the buffer sorted; when it is full, drop the farthest.
    size_t n = static_cast<size_t>(count);
    if (n == buffer.size()) {
        if (n == 0 || buffer[n - 1].distance <= hit.distance) return m_closestHitFraction;
        --n;
    }
    size_t at = n;
    while (at > 0 && buffer[at - 1].distance > hit.distance) {
        buffer[at] = buffer[at - 1];
        --at;
    }
    buffer[at] = hit;
    count = static_cast<int>(n + 1);
    return m_closestHitFraction;
}

static int RunRay(PhysicsWorld::Impl& m, const glm::vec3& origin, const glm::vec3& direction,
                  float maxDistance, std::span<RaycastHit> buffer, bool closestOnly, uint32_t mask,
                  QueryTriggers t) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || buffer.empty()) return 0;
    // Bullet needs a finite segment; a kilometre is beyond any level.
    const float reach = std::min(maxDistance, 1000.0f);
    RaySink sink;
    sink.impl = &m;
    sink.layerMask = mask;
    sink.triggers = t == QueryTriggers::Collide;
    sink.closestOnly = closestOnly;
    sink.from = ToBt(origin);
    sink.to = ToBt(origin + direction / length * reach);
    sink.buffer = buffer;
    m.dynamics.rayTest(sink.from, sink.to, sink);
    return sink.count;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t mask, QueryTriggers t) {
    return RunRay(*impl, origin, direction, maxDistance, std::span<RaycastHit>(&hit, 1), true, mask, t) > 0;
}

int PhysicsWorld::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                                  std::span<RaycastHit> results, float maxDistance, uint32_t mask,
                                  QueryTriggers t) {
    return RunRay(*impl, origin, direction, maxDistance, results, false, mask, t);
}

// ---------------------------------------------------------------- current-world forms

namespace Physics {

PhysicsWorld& Get() {
    World* w = World::Current();
    assert(w && "Physics::Get needs a current world");
    return w->Service<PhysicsWorld>();
}
int OverlapSphereNonAlloc(const glm::vec3& c, float r, std::span<Collider*> out, uint32_t mask,
                          QueryTriggers t) {
    return Get().OverlapSphereNonAlloc(c, r, out, mask, t);
}
int OverlapBoxNonAlloc(const glm::vec3& c, const glm::vec3& h, const glm::quat& q, std::span<Collider*> out,
                       uint32_t mask, QueryTriggers t) {
    return Get().OverlapBoxNonAlloc(c, h, q, out, mask, t);
}
bool Raycast(const glm::vec3& o, const glm::vec3& d, RaycastHit& hit, float maxDistance, uint32_t mask,
             QueryTriggers t) {
    return Get().Raycast(o, d, hit, maxDistance, mask, t);
}
void IgnoreLayerCollision(int a, int b, bool ignore) {
    Get().IgnoreLayerCollision(a, b, ignore);
}

} // namespace Physics

} // namespace engine
