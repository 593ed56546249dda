// The shipped plinko board with N objects in play, beside the same board built with bare Bullet.
// Every object the reward box takes in comes back at once at a random spot under the cup, so N stay
// in play; a returning object spends its first second on the safe layer, as in the game. The board
// holds a few hundred objects in its plane: larger N play in several planes 0.42 apart (an object
// is 0.36 across), all inside the board colliders' depth. Copies are not made (the multiplier points
// still throw), so N stays fixed.
//
// Both sides do the same work each fixed step of 0.02 s: the step, contacts read after it, objects
// touching each other or a multiplier point thrown up when they begin touching, objects on a force
// pad thrown up while they touch it, box entries sent back to the top on the safe layer, and objects
// moved to the play layer after a second. The game side also punches every point it hits (a tween on
// the point's scale, which the physics follows), work the bare side leaves out.
//
// Each case starts from the same seeded spots, steps a fixed warm-up outside the timing, then times a
// fixed window of steps as a whole, so every repetition of either side does the same work. Both sides
// report touching pairs and contact points per step and fail when they differ from their twin's; the
// closing note gives the ratio of their median CPU times per step.
//
// BM_PlinkoBoardDefaults is the same board left to Bullet's defaults (walls in place of frozen depth,
// the default configuration, pools and broadphase): other work by design, so it is never checked
// against the engine's board, only set beside it in the closing note. BM_PlinkoBoardRawTuned/N/V plays
// the bare board with variant V of the knobs that leave the rules alone (see Variants), to tell which
// ones pay.
#include "bench/support/AllocCounter.h"
#include "bench/support/SameWork.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/physics/ContactAlgorithms.h"
#include "engine/physics/Physics.h"
#include "game/core/EventManager.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "game/minigames/PlinkoObject.h"
#include "game/minigames/RewardBox.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float Dt = 0.02f;
constexpr int WarmUpSteps = 500; // 10 s: every object has gone round and the pools have grown
// Long enough that the pairs and contacts per step settle to within a few percent: fewer objects
// touch less often, so they need more steps.
constexpr int WindowSteps(int count) {
    return count <= 100 ? 3000 : count <= 500 ? 1000 : 200;
}
constexpr int SafeSteps = 50; // 1 s of game time at time scale 1
constexpr int PerPlane = 400;
constexpr float PlaneGap = 0.42f;
constexpr float ObjectRadius = 0.18f;
constexpr float MultiplierForce = 5.0f, TouchForce = 1.0f;
constexpr float ContactGap = 0.005f;

std::string ContentRoot() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content")
        .lexically_normal()
        .string();
}

int Planes(int count) {
    return (count + PerPlane - 1) / PerPlane;
}
float PlaneZ(int plane, int planes) {
    return (static_cast<float>(plane) - 0.5f * static_cast<float>(planes - 1)) * PlaneGap;
}

// Start spots fill the board from the top down, plane after plane; spots in the peg rows are used too
// (the warm-up settles them).
glm::vec3 StartSpot(int i, int planes) {
    const int inPlane = i / planes, plane = i % planes;
    constexpr int Columns = 19;
    return {-3.6f + 0.4f * static_cast<float>(inPlane % Columns),
            12.0f - 0.38f * static_cast<float>(inPlane / Columns), PlaneZ(plane, planes)};
}

struct Spots {
    uint32_t seed = 1;
    uint32_t Next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    // Under the cup's range, on a random plane.
    glm::vec3 Top(int planes) {
        const float x = -2.0f + 4.0f * static_cast<float>(Next()) / 16777216.0f;
        const float y = 10.4f + 0.8f * static_cast<float>(Next()) / 16777216.0f;
        return {x, y, PlaneZ(static_cast<int>(Next() % static_cast<uint32_t>(planes)), planes)};
    }
};

// The engine's default angular drag of the object, as Bullet damping.
float DampingForDrag(float drag) {
    return 1.0f - std::pow(1.0f + drag * Dt, -1.0f / Dt);
}

void Report(benchmark::State& state, int count, bench::Side side, double seconds, int64_t pairs,
            int64_t contacts) {
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    bench::SameWork::Get().Record(
        state, "PlinkoBoard/" + std::to_string(count), side, seconds,
        {static_cast<double>(pairs) / steps, static_cast<double>(contacts) / steps});
}

// ---------------------------------------------------------------- the engine and the game

// Brings back, before each step, the objects the box took in.
struct Recycler : engine::Component {
    std::vector<engine::GameObject*> objects;
    Spots spots;
    int planes = 1;
    int64_t returned = 0;
    void FixedUpdate() override {
        for (engine::GameObject* go : objects)
            if (!go->ActiveSelf()) {
                go->GetTransform().SetPosition(spots.Top(planes));
                go->SetActive(true);
                ++returned;
            }
    }
};

void BM_PlinkoBoard(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int planes = Planes(count);
    bench::CountContactPoints();
    engine::content::ContentLibrary library(ContentRoot());
    engine::World world;
    world.MakeCurrent();
    library.Install(world);
    world.CreateScene("Bench");
    (void)world.Service<engine::PhysicsWorld>(); // names the layers
    world.CreateObject("Bus").AddComponent<game::EventManager>();
    // The game's sound and vibration managers, with no sounds: what the board plays finds them and
    // plays nothing.
    engine::GameObject& audio = world.CreateObject("Audio");
    audio.SetActive(false); // wired before it wakes
    audio.AddComponent<game::AudioManager>().audioSource = audio.AddComponent<engine::AudioSource>();
    audio.SetActive(true);
    world.CreateObject("Haptics").AddComponent<game::HapticManager>();
    engine::GameObject* board =
        engine::content::Instantiate(library.LoadTemplate("templates/minigames/PlinkoBoard"));
    const engine::content::Template* object = library.LoadTemplate("templates/pool/PlinkoObject");
    if (!board || !object) {
        state.SkipWithError("the shipped board or object template did not load");
        return;
    }
    // No reward is ever met, so the flippers stay open.
    board->GetComponent<game::Plinko>()->rewards = {{game::PlinkoRewardType::ExtraMoney, 0, INT_MAX}};
    // The points still throw but make no copies: N stays N.
    std::vector<game::PlinkoMultiplierPoint*> points;
    board->GetComponentsInChildren(points);
    for (game::PlinkoMultiplierPoint* point : points)
        point->multiplier = 0;
    auto& recycler = world.CreateObject("Recycler").AddComponent<Recycler>();
    recycler.planes = planes;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::content::Instantiate(object);
        go->GetTransform().SetPosition(StartSpot(i, planes));
        recycler.objects.push_back(go);
    }
    for (int i = 0; i < WarmUpSteps; ++i)
        world.Step(Dt);

    const int64_t before = recycler.returned;
    const engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
    int64_t pairs = 0, contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(
        state,
        [&] {
            world.Step(Dt);
            pairs += static_cast<int64_t>(physics.PairCount());
        },
        contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] = benchmark::Counter(static_cast<double>(recycler.returned - before) /
                                                           static_cast<double>(state.iterations()));
    state.counters["in_play"] = game::PlinkoObject::ActiveCount(world);
    Report(state, count, bench::Side::Engine, seconds, pairs, contacts);
}

// ---------------------------------------------------------------- bare Bullet

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Group bits: the board's layer, objects on the play layer, objects on the safe layer.
constexpr int BoardGroup = 1, PlayGroup = 2, SafeGroup = 4;
constexpr int BoardMask = PlayGroup | SafeGroup, PlayMask = BoardGroup | PlayGroup, SafeMask = BoardGroup;

enum class Part : int { Plain, Multiplier, Pad, Box };

// How the bare board is built. The defaults are the set-up the engine's twin is measured against;
// the rest are knobs that leave the rules alone (objects still push each other, the same forces).
struct RawSetup {
    // Depth held by a thin wall on each side of every plane, everything free to move and turn,
    // instead of frozen depth and rolling in the plane only.
    bool walls = false;
    // The broadphase pairs moved objects against resting ones when the step collides, not when an
    // object moves.
    bool deferredBroadphase = false;
    // Manifold and algorithm pools, when not Bullet's 4096 each: past a pool's size every new pair
    // allocates.
    int poolSize = 0;
    // Bullet's sphere-box algorithm, which its default configuration leaves out.
    bool sphereBox = false;
    // Sphere pairs hold a contact manifold only while they are within reach of each other, not for as
    // long as their bounds overlap.
    bool lazySphereSphere = false;
    // Pairs of objects that can never move in depth and lie in depth ranges apart are never made.
    bool depthFilter = false;
    // Pairs wait until the two objects' own bounds meet (the deferred broadphase offers them again
    // each step), as the engine's filter does with its deferred broadphase.
    bool tightPairs = false;
    // The broadphase's slack around a moving object's bounds, when not Bullet's 0.05.
    float broadphaseMargin = 0.0f;
    // The board's solids start asleep, so the step leaves their bounds alone, as the engine's do.
    bool staticsAsleep = false;
    // Objects change layer, and leave play, in the world: their filter is rewritten and their pairs
    // dropped, and the box's entries wait with simulation off, in place of leaving the world and
    // coming back (a new broadphase entry each time).
    bool layersInPlace = false;
    // Sleeping: Bullet's thresholds and time at rest, or never.
    float sleepLinear = 0.8f, sleepAngular = 1.0f, timeToSleep = 2.0f;
    bool neverSleep = false;
};

// The group test Bullet makes, and the set-up's pair knobs: with `tight`, a pair waits until the two
// bounds meet (as the engine's deferred broadphase does); with `depth`, two objects that can never move
// in depth (static, or depth frozen) and whose bounds lie apart in depth never pair.
struct BoardFilter : btOverlapFilterCallback {
    static bool DepthFixed(const btCollisionObject* o) {
        if (o->isStaticObject()) return true;
        const btRigidBody* b = btRigidBody::upcast(o);
        return b && b->getLinearFactor().z() == 0.0f && b->getLinearVelocity().z() == 0.0f;
    }
    bool depth = false, tight = false;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        if (tight && !engine::bt::BoundsMeet(*p0, *p1)) return false;
        if (!depth) return true;
        if (p0->m_aabbMax.z() >= p1->m_aabbMin.z() && p1->m_aabbMax.z() >= p0->m_aabbMin.z()) return true;
        return !DepthFixed(static_cast<const btCollisionObject*>(p0->m_clientObject)) ||
               !DepthFixed(static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

btDefaultCollisionConstructionInfo ConstructionInfo(const RawSetup& setup) {
    btDefaultCollisionConstructionInfo info;
    if (setup.poolSize > 0) {
        info.m_defaultMaxPersistentManifoldPoolSize = setup.poolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = setup.poolSize;
    }
    // The algorithm pool's blocks are as large as Bullet's largest own algorithm: a custom one must fit.
    info.m_customCollisionAlgorithmMaxElementSize = engine::bt::ContactAlgorithms::LargestAlgorithm;
    return info;
}

struct RawBoard {
    RawSetup setup;
    btDefaultCollisionConfiguration config;
    // Before the dispatcher: it holds them until it goes.
    engine::bt::ContactAlgorithms algorithms; // the engine's own, registered one by one below
    btCollisionDispatcher dispatcher{&config};
    BoardFilter boardFilter; // before the broadphase: its pair cache holds it
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Part> parts; // by static index

    explicit RawBoard(const RawSetup& setup) : setup(setup), config(ConstructionInfo(setup)) {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        dynamics.setForceUpdateAllAabbs(false);
        broadphase.m_deferedcollide = setup.deferredBroadphase;
        if (setup.sphereBox) {
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                   &algorithms.sphereBox);
            dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                   &algorithms.boxSphere);
        }
        if (setup.lazySphereSphere)
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                   &algorithms.sphereSphere);
        boardFilter.depth = setup.depthFilter;
        boardFilter.tight = setup.tightPairs;
        if (setup.depthFilter || setup.tightPairs)
            broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&boardFilter);
    }
    ~RawBoard() {
        for (auto& b : bodies)
            if (b->isInWorld()) dynamics.removeRigidBody(b.get());
        for (auto& s : statics)
            dynamics.removeCollisionObject(s.get());
    }
    RawBoard(const RawBoard&) = delete;
    RawBoard& operator=(const RawBoard&) = delete;

    void Static(btCollisionShape* shape, const btTransform& pose, Part part, bool sharedShape = false) {
        if (!sharedShape) shapes.emplace_back(shape);
        auto* o = new btCollisionObject();
        o->setCollisionShape(shape);
        o->setWorldTransform(pose);
        if (part == Part::Box)
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (setup.staticsAsleep) o->forceActivationState(ISLAND_SLEEPING);
        // Static shapes carry -1 - their index; objects their index.
        o->setUserIndex(-1 - static_cast<int>(statics.size()));
        statics.emplace_back(o);
        parts.push_back(part);
        dynamics.addCollisionObject(o, BoardGroup, BoardMask);
    }
};

// The board's solid parts and its box, read from the shipped template as the engine builds it.
void BuildBoard(RawBoard& raw, engine::content::ContentLibrary& library) {
    engine::World world;
    library.Install(world);
    world.CreateScene("Shapes");
    (void)world.Service<engine::PhysicsWorld>();
    engine::GameObject* board =
        engine::content::Instantiate(library.LoadTemplate("templates/minigames/PlinkoBoard"));
    if (!board) return;
    const auto* plinko = board->GetComponent<game::Plinko>();
    std::vector<engine::Collider*> colliders;
    board->GetComponentsInChildren(colliders);
    for (engine::Collider* c : colliders) {
        // The flippers stand open in play: their colliders are off.
        bool flipper = false;
        for (const auto& f : plinko->flipperColliders)
            flipper = flipper || f.Get() == c;
        if (flipper) continue;
        const engine::Transform& t = c->GetTransform();
        const glm::vec3 scale = t.LossyScale();
        const glm::quat r = t.Rotation();
        const glm::vec3 at = t.Position() + r * (c->center * scale);
        const btTransform pose(btQuaternion(r.x, r.y, r.z, r.w), Bt(at));
        engine::GameObject& go = c->GetGameObject();
        Part part = Part::Plain;
        if (go.GetComponent<game::PlinkoMultiplierPoint>()) part = Part::Multiplier;
        if (go.CompareTag("PlinkoForceApplicator")) part = Part::Pad;
        if (go.GetComponent<game::RewardBox>()) part = Part::Box;
        if (auto* box = dynamic_cast<engine::BoxCollider*>(c))
            raw.Static(new btBoxShape(Bt(box->size * scale * 0.5f)), pose, part);
        else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(c)) {
            const float radius = capsule->radius * std::max(scale.x, scale.y);
            raw.Static(new btCapsuleShapeZ(radius, capsule->height * scale.z - 2.0f * radius), pose, part);
        } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c))
            raw.Static(new btSphereShape(sphere->radius * std::max({scale.x, scale.y, scale.z})), pose, part);
    }
}

// A thin wall on each side of every plane, across the whole board: the faces stand one object's
// diameter and a little apart, and neighbouring planes share the wall between them.
constexpr float WallHalfThickness = 0.5f * (PlaneGap - 2.0f * ObjectRadius) - 0.01f;
void BuildWalls(RawBoard& raw, int planes) {
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, 0), hi(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, 0);
    for (const auto& s : raw.statics) {
        btVector3 min, max;
        s->getCollisionShape()->getAabb(s->getWorldTransform(), min, max);
        lo.setMin(min);
        hi.setMax(max);
    }
    const btVector3 centre = 0.5f * (lo + hi);
    auto* wall = new btBoxShape(btVector3(0.5f * (hi.x() - lo.x()) + ObjectRadius,
                                          0.5f * (hi.y() - lo.y()) + ObjectRadius, WallHalfThickness));
    raw.shapes.emplace_back(wall);
    for (int k = 0; k <= planes; ++k) {
        const float z = PlaneZ(k, planes) - 0.5f * PlaneGap;
        raw.Static(wall, btTransform(btQuaternion::getIdentity(), btVector3(centre.x(), centre.y(), z)),
                   Part::Plain, true);
    }
}

// What one bare run measured over its window.
struct RawRun {
    bool ran = false;
    double seconds = 0.0; // CPU per step
    int64_t pairs = 0, contacts = 0;
};

// Plays the bare board of `count` objects set up as `setup`: the warm-up, then the timed window.
RawRun RunRawBoard(benchmark::State& state, int count, const RawSetup& setup) {
    const int planes = Planes(count);
    bench::CountContactPoints();
    engine::content::ContentLibrary library(ContentRoot());
    RawBoard raw(setup);
    BuildBoard(raw, library);
    if (raw.statics.empty()) {
        state.SkipWithError("the shipped board did not load");
        return {};
    }
    if (setup.walls) BuildWalls(raw, planes);
    // Bullet keeps both as globals: set for this run, put back after it.
    const float oldTimeToSleep = gDeactivationTime, oldMargin = gDbvtMargin;
    gDeactivationTime = setup.timeToSleep;
    if (setup.broadphaseMargin > 0.0f) gDbvtMargin = setup.broadphaseMargin;
    auto* ballShape = new btSphereShape(ObjectRadius);
    raw.shapes.emplace_back(ballShape);
    btVector3 inertia(0, 0, 0);
    ballShape->calculateLocalInertia(1.0f, inertia);
    std::vector<btRigidBody*> balls;
    for (int i = 0; i < count; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, ballShape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(StartSpot(i, planes)));
        info.m_angularDamping = DampingForDrag(0.05f); // the template's angular drag
        info.m_linearSleepingThreshold = setup.sleepLinear;
        info.m_angularSleepingThreshold = setup.sleepAngular;
        auto* b = new btRigidBody(info);
        if (!setup.walls) {
            b->setLinearFactor(btVector3(1, 1, 0));  // depth frozen
            b->setAngularFactor(btVector3(0, 0, 1)); // rolls in the board's plane only
        }
        if (setup.neverSleep) b->forceActivationState(DISABLE_DEACTIVATION);
        b->setUserIndex(i);
        raw.bodies.emplace_back(b);
        balls.push_back(b);
        raw.dynamics.addRigidBody(b, SafeGroup, SafeMask);
    }
    std::vector<int> sinceSpawn(balls.size(), 0);
    std::vector<uint8_t> out(balls.size(), 0);
    std::vector<uint64_t> previous, current;
    previous.reserve(8192);
    current.reserve(8192);
    Spots spots;
    int64_t returned = 0, pairs = 0;
    auto key = [](int a, int b) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
    };

    btOverlappingPairCache& pairCache = *raw.broadphase.getOverlappingPairCache();
    // Puts an object on a layer while it stays in the world; group 0 leaves it out of every pair.
    auto setLayer = [&](btRigidBody* b, int group, int mask) {
        btBroadphaseProxy* proxy = b->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = group;
        proxy->m_collisionFilterMask = mask;
        pairCache.removeOverlappingPairsContainingProxy(proxy, &raw.dispatcher);
    };
    auto leave = [&](btRigidBody* b) {
        if (!setup.layersInPlace) {
            raw.dynamics.removeRigidBody(b);
            return;
        }
        setLayer(b, 0, 0);
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(DISABLE_SIMULATION);
    };
    auto step = [&] {
        for (size_t i = 0; i < balls.size(); ++i) {
            btRigidBody* b = balls[i];
            if (out[i]) {
                const btTransform top(btQuaternion::getIdentity(), Bt(spots.Top(planes)));
                b->setWorldTransform(top);
                b->setInterpolationWorldTransform(top);
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->setAngularVelocity(btVector3(0, 0, 0));
                if (setup.layersInPlace) {
                    b->forceActivationState(ACTIVE_TAG);
                    b->setDeactivationTime(0);
                    setLayer(b, SafeGroup, SafeMask);
                    raw.dynamics.updateSingleAabb(b);
                } else {
                    raw.dynamics.addRigidBody(b, SafeGroup, SafeMask);
                }
                out[i] = 0;
                sinceSpawn[i] = 0;
                ++returned;
            } else if (++sinceSpawn[i] == SafeSteps) {
                if (setup.layersInPlace) {
                    setLayer(b, PlayGroup, PlayMask);
                } else {
                    raw.dynamics.removeRigidBody(b);
                    raw.dynamics.addRigidBody(b, PlayGroup, PlayMask);
                }
            }
        }
        raw.dynamics.stepSimulation(Dt, 0);

        current.clear();
        const int manifolds = raw.dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = raw.dispatcher.getManifoldByIndexInternal(m);
            // As the engine counts touching: solids within a small gap, triggers only overlapping.
            const bool trigger =
                ((manifold->getBody0()->getCollisionFlags() | manifold->getBody1()->getCollisionFlags()) &
                 btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
            const float gap = trigger ? 0.0f : ContactGap;
            bool touching = false;
            for (int k = 0; k < manifold->getNumContacts() && !touching; ++k)
                touching = manifold->getContactPoint(k).getDistance() <= gap;
            if (!touching) continue;
            int a = manifold->getBody0()->getUserIndex(), b = manifold->getBody1()->getUserIndex();
            if (a > b) std::swap(a, b);
            current.push_back(key(a, b));
        }
        std::sort(current.begin(), current.end());
        for (uint64_t k : current) {
            const int a = static_cast<int32_t>(k >> 32), b = static_cast<int32_t>(k & 0xFFFFFFFFu);
            const bool began = !std::binary_search(previous.begin(), previous.end(), k);
            auto up = [&](int ball, float force) {
                if (!out[static_cast<size_t>(ball)]) {
                    balls[static_cast<size_t>(ball)]->activate();
                    balls[static_cast<size_t>(ball)]->applyCentralImpulse(btVector3(0, force, 0));
                }
            };
            if (a >= 0) { // two objects
                if (began) {
                    up(a, TouchForce);
                    up(b, TouchForce);
                }
                continue;
            }
            const Part part = raw.parts[static_cast<size_t>(-1 - a)];
            if (part == Part::Multiplier && began) up(b, MultiplierForce);
            if (part == Part::Pad && !began) up(b, TouchForce);
            if (part == Part::Box && began && !out[static_cast<size_t>(b)]) {
                out[static_cast<size_t>(b)] = 1;
                leave(balls[static_cast<size_t>(b)]);
            }
        }
        std::swap(previous, current);
        pairs += static_cast<int64_t>(previous.size());
    };
    for (int i = 0; i < WarmUpSteps; ++i)
        step();

    const int64_t before = returned;
    RawRun run;
    run.ran = true;
    pairs = 0;
    bench::AllocScope allocs;
    run.seconds = bench::TimedWindow(state, step, run.contacts);
    allocs.Report(state);
    run.pairs = pairs;
    gDeactivationTime = oldTimeToSleep;
    gDbvtMargin = oldMargin;
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(returned - before) / static_cast<double>(state.iterations()));
    int inPlay = 0, awake = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        inPlay += out[i] ? 0 : 1;
        awake += !out[i] && balls[i]->isActive() ? 1 : 0;
    }
    state.counters["in_play"] = inPlay;
    state.counters["awake"] = awake;
    state.counters["broadphase_pairs"] = raw.broadphase.getOverlappingPairCache()->getNumOverlappingPairs();
    state.counters["manifolds"] = raw.dispatcher.getNumManifolds();
    return run;
}

// What the engine's physics world does with this board, so that the twins do the same work: its pools,
// its deferred broadphase pairing only bounds that meet, its sphere algorithms, statics asleep, layers
// changed and objects taken out in place.
constexpr RawSetup EngineSetup{.deferredBroadphase = true,
                               .poolSize = 16384,
                               .sphereBox = true,
                               .lazySphereSphere = true,
                               .tightPairs = true,
                               .staticsAsleep = true,
                               .layersInPlace = true};

void BM_PlinkoBoardRawBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const RawRun run = RunRawBoard(state, count, EngineSetup);
    if (run.ran) Report(state, count, bench::Side::Bare, run.seconds, run.pairs, run.contacts);
}

// The same board left to Bullet's defaults: every object free in depth and turning, held in its plane by
// walls; the default configuration, pools and broadphase. Not the twin's work, so it only gives the
// engine's board a yardstick.
void BM_PlinkoBoardDefaults(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    RawSetup setup;
    setup.walls = true;
    const RawRun run = RunRawBoard(state, count, setup);
    if (!run.ran) return;
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    bench::SameWork::Get().RecordYardstick(
        state, "PlinkoBoard/" + std::to_string(count), "defaults", run.seconds,
        {static_cast<double>(run.pairs) / steps, static_cast<double>(run.contacts) / steps});
}

// Knobs on the bare board, one at a time and together, to tell which pay. The second argument picks
// the row; the label names it.
struct Variant {
    const char* name;
    RawSetup setup;
};
constexpr int Pools = 16384;
// Cheap contacts: pools that hold every pair, and the sphere algorithms.
constexpr RawSetup Cheap{.poolSize = Pools, .sphereBox = true, .lazySphereSphere = true};
constexpr RawSetup With(RawSetup s, bool deferred, float margin, bool asleep) {
    s.depthFilter = true;
    s.deferredBroadphase = deferred;
    s.broadphaseMargin = margin;
    s.staticsAsleep = asleep;
    return s;
}
constexpr RawSetup Sleepy(RawSetup s, float linear, float angular, float time) {
    s.sleepLinear = linear;
    s.sleepAngular = angular;
    s.timeToSleep = time;
    return s;
}
constexpr RawSetup InPlace(RawSetup s) {
    s.layersInPlace = true;
    return s;
}
constexpr float Margin = 0.005f;
const Variant Variants[] = {
    {"Bullet as shipped, depth frozen", {}},
    {"as the engine (the twin)", EngineSetup},
    {"deferred broadphase", {.deferredBroadphase = true}},
    {"pools 16384", {.poolSize = Pools}},
    {"sphere-box", {.sphereBox = true}},
    {"lazy sphere-sphere", {.lazySphereSphere = true}},
    {"depth filter", {.depthFilter = true}},
    {"broadphase margin 0.005", {.broadphaseMargin = Margin}},
    {"statics asleep", {.staticsAsleep = true}},
    {"never sleeps", {.neverSleep = true}},
    {"sleeps after 0.5 s", Sleepy({}, 0.8f, 1.0f, 0.5f)},
    {"cheap contacts (pools, sphere-box, lazy sphere-sphere)", Cheap},
    {"cheap+depth filter", With(Cheap, false, 0.0f, false)},
    {"cheap+filter+deferred", With(Cheap, true, 0.0f, false)},
    {"cheap+filter+margin", With(Cheap, false, Margin, false)},
    {"cheap+filter+statics asleep", With(Cheap, false, 0.0f, true)},
    {"cheap+filter+deferred+margin+statics asleep", With(Cheap, true, Margin, true)},
    {"all+sleeps after 0.5 s", Sleepy(With(Cheap, true, Margin, true), 0.8f, 1.0f, 0.5f)},
    {"all+sleeps at 1.6/2.0 after 0.5 s", Sleepy(With(Cheap, true, Margin, true), 1.6f, 2.0f, 0.5f)},
    {"layers in place", {.layersInPlace = true}},
    {"all+layers in place", InPlace(With(Cheap, true, Margin, true))},
};
constexpr int VariantCount = static_cast<int>(sizeof Variants / sizeof Variants[0]);

void BM_PlinkoBoardRawTuned(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int which = static_cast<int>(state.range(1));
    if (which < 0 || which >= VariantCount) {
        state.SkipWithError("no such variant");
        return;
    }
    state.SetLabel(Variants[which].name);
    const RawRun run = RunRawBoard(state, count, Variants[which].setup);
    if (!run.ran) return;
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["pairs_per_step"] = static_cast<double>(run.pairs) / steps;
    state.counters["contacts_per_step"] = static_cast<double>(run.contacts) / steps;
}

// With repetitions, the fastest one is the figure to trust on a busy machine: other programs' load only
// ever slows a repetition down.
void TunedVariants(benchmark::internal::Benchmark* b) {
    for (int v = 0; v < VariantCount; ++v)
        b->Args({2000, v});
    b->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

} // namespace

// Fixed iterations: one iteration is one step of the window, the same steps on every repetition.
BENCHMARK(BM_PlinkoBoard)->Arg(100)->Iterations(WindowSteps(100))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(100)->Iterations(WindowSteps(100))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoard)->Arg(500)->Iterations(WindowSteps(500))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(500)->Iterations(WindowSteps(500))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoard)->Arg(2000)->Iterations(WindowSteps(2000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(2000)->Iterations(WindowSteps(2000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardDefaults)->Arg(2000)->Iterations(WindowSteps(2000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawTuned)
    ->Apply(TunedVariants)
    ->Iterations(WindowSteps(2000))
    ->Unit(benchmark::kMillisecond);
