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
#include "bench/support/AllocCounter.h"
#include "bench/support/SameWork.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/core/EventManager.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "game/minigames/PlinkoObject.h"
#include "game/minigames/RewardBox.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"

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

struct RawBoard {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Part> parts; // by static index

    RawBoard() {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        dynamics.setForceUpdateAllAabbs(false);
    }
    ~RawBoard() {
        for (auto& b : bodies)
            if (b->isInWorld()) dynamics.removeRigidBody(b.get());
        for (auto& s : statics)
            dynamics.removeCollisionObject(s.get());
    }
    void Static(btCollisionShape* shape, const btTransform& pose, Part part) {
        shapes.emplace_back(shape);
        auto* o = new btCollisionObject();
        o->setCollisionShape(shape);
        o->setWorldTransform(pose);
        if (part == Part::Box)
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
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

void BM_PlinkoBoardRawBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int planes = Planes(count);
    bench::CountContactPoints();
    engine::content::ContentLibrary library(ContentRoot());
    RawBoard raw;
    BuildBoard(raw, library);
    if (raw.statics.empty()) {
        state.SkipWithError("the shipped board did not load");
        return;
    }
    auto* ballShape = new btSphereShape(ObjectRadius);
    raw.shapes.emplace_back(ballShape);
    btVector3 inertia(0, 0, 0);
    ballShape->calculateLocalInertia(1.0f, inertia);
    std::vector<btRigidBody*> balls;
    for (int i = 0; i < count; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, ballShape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(StartSpot(i, planes)));
        info.m_angularDamping = DampingForDrag(0.05f); // the template's angular drag
        auto* b = new btRigidBody(info);
        b->setLinearFactor(btVector3(1, 1, 0));  // depth frozen
        b->setAngularFactor(btVector3(0, 0, 1)); // rolls in the board's plane only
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

    auto step = [&] {
        for (size_t i = 0; i < balls.size(); ++i) {
            btRigidBody* b = balls[i];
            if (out[i]) {
                const btTransform top(btQuaternion::getIdentity(), Bt(spots.Top(planes)));
                b->setWorldTransform(top);
                b->setInterpolationWorldTransform(top);
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->setAngularVelocity(btVector3(0, 0, 0));
                raw.dynamics.addRigidBody(b, SafeGroup, SafeMask);
                out[i] = 0;
                sinceSpawn[i] = 0;
                ++returned;
            } else if (++sinceSpawn[i] == SafeSteps) {
                raw.dynamics.removeRigidBody(b);
                raw.dynamics.addRigidBody(b, PlayGroup, PlayMask);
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
                raw.dynamics.removeRigidBody(balls[static_cast<size_t>(b)]);
            }
        }
        std::swap(previous, current);
        pairs += static_cast<int64_t>(previous.size());
    };
    for (int i = 0; i < WarmUpSteps; ++i)
        step();

    const int64_t before = returned;
    pairs = 0;
    int64_t contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(state, step, contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(returned - before) / static_cast<double>(state.iterations()));
    int inPlay = 0;
    for (uint8_t o : out)
        inPlay += o ? 0 : 1;
    state.counters["in_play"] = inPlay;
    Report(state, count, bench::Side::Bare, seconds, pairs, contacts);
}

} // namespace

// Fixed iterations: one iteration is one step of the window, the same steps on every repetition.
BENCHMARK(BM_PlinkoBoard)->Arg(100)->Iterations(WindowSteps(100))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(100)->Iterations(WindowSteps(100))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoard)->Arg(500)->Iterations(WindowSteps(500))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(500)->Iterations(WindowSteps(500))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoard)->Arg(2000)->Iterations(WindowSteps(2000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlinkoBoardRawBullet)->Arg(2000)->Iterations(WindowSteps(2000))->Unit(benchmark::kMillisecond);
