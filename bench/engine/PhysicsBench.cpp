// Physics peak scenes, each beside bare Bullet doing the same work in the same process:
// - Plinko: 2,000 balls falling through a board of pegs into a counting trigger, recycled to the top.
// - Bullets: 1,000 kinematic sphere triggers flying through 20 trigger boxes.
// Each case builds its scene from the same seeded start, steps a fixed warm-up outside the timing, then
// times a fixed window of steps as a whole: every repetition of either side does the same work. Objects
// that leave re-enter from a seeded sequence, so the count in play stays constant. Both sides report
// touching pairs and contact points per step and fail when they differ from their twin's; the closing
// note gives the ratio of their median CPU times per step.
#include "bench/support/AllocCounter.h"
#include "bench/support/SameWork.h"
#include "engine/core/Core.h"
#include "engine/physics/ContactAlgorithms.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float Dt = 0.02f;

// The engine counts a solid pair touching within this gap, a trigger pair only when overlapping.
constexpr float ContactGap = 0.005f;

// The bare side's angular damping for the engine's default angular drag.
float DampingForDrag(float drag) {
    return 1.0f - std::pow(1.0f + drag * Dt, -1.0f / Dt);
}

// Touching pairs among Bullet's manifolds, counted as the engine counts them.
bool Touching(const btPersistentManifold& m) {
    const bool trigger = ((m.getBody0()->getCollisionFlags() | m.getBody1()->getCollisionFlags()) &
                          btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    const float gap = trigger ? 0.0f : ContactGap;
    for (int k = 0; k < m.getNumContacts(); ++k)
        if (m.getContactPoint(k).getDistance() <= gap) return true;
    return false;
}

void Report(benchmark::State& state, const char* pair, bench::Side side, double seconds, int64_t pairs,
            int64_t contacts) {
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    bench::SameWork::Get().Record(
        state, pair, side, seconds,
        {static_cast<double>(pairs) / steps, static_cast<double>(contacts) / steps});
}

// ---------------------------------------------------------------- the plinko board

constexpr int PegColumns = 12, PegRows = 14;
constexpr float PegSpacing = 0.6f, PegRadius = 0.08f, BallRadius = 0.1f;
constexpr float WallX = 3.9f, SlotHalfDepth = 0.12f, FloorY = -1.0f, RecycleY = -1.5f;
constexpr int WarmUpSteps = 300; // 6 s: the first balls have gone round and the flow is steady
constexpr int WindowSteps = 100;

glm::vec3 PegPosition(int column, int row) {
    const float offset = row % 2 ? 0.5f * PegSpacing : 0.0f;
    return {(static_cast<float>(column) - 5.5f) * PegSpacing + offset - 0.15f,
            static_cast<float>(row) * PegSpacing, 0};
}

// Balls start in a column of rows above the board, 35 to a row.
glm::vec3 BallStart(int i) {
    return {-3.4f + 0.2f * static_cast<float>(i % 35), 9.0f + 0.25f * static_cast<float>(i / 35), 0};
}
glm::vec3 TopSpot(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return {-3.4f + 6.8f * static_cast<float>(seed >> 8) / 16777216.0f, 9.0f, 0};
}

struct Board {
    glm::vec3 position, size;
};
// Side walls and the two faces that keep the balls in the board's plane.
const Board Walls[] = {{{-WallX - 0.25f, 4, 0}, {0.5f, 12, 1}},
                       {{WallX + 0.25f, 4, 0}, {0.5f, 12, 1}},
                       {{0, 4, -SlotHalfDepth - 0.25f}, {8.3f, 12, 0.5f}},
                       {{0, 4, SlotHalfDepth + 0.25f}, {8.3f, 12, 0.5f}}};

struct EnterCounter : Component {
    int64_t enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// Sends balls that fell through back to the top, as the board's game code does.
struct Recycler : Component {
    std::vector<Transform*> balls;
    std::vector<Rigidbody*> bodies;
    uint32_t seed = 1;
    void FixedUpdate() override {
        for (size_t i = 0; i < balls.size(); ++i)
            if (balls[i]->Position().y < RecycleY) {
                balls[i]->SetPosition(TopSpot(seed));
                bodies[i]->SetVelocity(glm::vec3(0.0f));
            }
    }
};

// The board in the engine: its scene from the seeded start, warmed up.
struct EnginePlinko {
    std::unique_ptr<World> world = std::make_unique<World>();
    EnterCounter* counter = nullptr;
    const PhysicsWorld* physics = nullptr;
    int64_t pairs = 0;

    explicit EnginePlinko(int count) {
        world->CreateScene("Bench");
        auto& sink = world->CreateObject("Sink");
        sink.GetTransform().SetPosition({0, FloorY, 0});
        sink.AddComponent<BoxCollider>().size = {8, 0.5f, 1};
        sink.GetComponent<BoxCollider>()->SetTrigger(true);
        counter = &sink.AddComponent<EnterCounter>();
        for (const Board& w : Walls) {
            auto& go = world->CreateObject("Wall");
            go.GetTransform().SetPosition(w.position);
            go.AddComponent<BoxCollider>().SetSize(w.size);
        }
        for (int r = 0; r < PegRows; ++r)
            for (int c = 0; c < PegColumns; ++c) {
                auto& go = world->CreateObject("Peg");
                go.GetTransform().SetPosition(PegPosition(c, r));
                go.AddComponent<SphereCollider>().SetRadius(PegRadius);
            }
        auto& recycler = world->CreateObject("Recycler").AddComponent<Recycler>();
        for (int i = 0; i < count; ++i) {
            auto& go = world->CreateObject("Ball");
            go.GetTransform().SetPosition(BallStart(i));
            auto& rb = go.AddComponent<Rigidbody>();
            go.AddComponent<SphereCollider>().SetRadius(BallRadius);
            recycler.balls.push_back(&go.GetTransform());
            recycler.bodies.push_back(&rb);
        }
        physics = &world->Service<PhysicsWorld>();
        for (int i = 0; i < WarmUpSteps; ++i)
            world->Step(Dt);
    }
    void Step() {
        world->Step(Dt);
        pairs += static_cast<int64_t>(physics->PairCount());
    }
    [[nodiscard]] int64_t Enters() const { return counter->enters; }
};

void BM_Plinko_Engine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::CountContactPoints();
    EnginePlinko board(count);
    const int64_t before = board.Enters();
    int64_t contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(state, [&] { board.Step(); }, contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] = benchmark::Counter(static_cast<double>(board.Enters() - before) /
                                                           static_cast<double>(state.iterations()));
    Report(state, "Plinko/2000", bench::Side::Engine, seconds, board.pairs, contacts);
}

// Bare Bullet: the same bodies, stepped the same way, enters found from the manifolds.
// It collides as the engine's world does with no settings: the library's defaults plus the engine's own
// sphere algorithms.
btDefaultCollisionConstructionInfo RawInfo() {
    btDefaultCollisionConstructionInfo info;
    info.m_customCollisionAlgorithmMaxElementSize = engine::bt::ContactAlgorithms::LargestAlgorithm;
    return info;
}

struct RawWorld {
    btDefaultCollisionConfiguration config{RawInfo()};
    btCollisionDispatcher dispatcher{&config};
    engine::bt::ContactAlgorithms algorithms;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() {
        algorithms.RegisterOn(dispatcher);
        dynamics.setGravity(btVector3(0, -9.81f, 0));
    }
    ~RawWorld() {
        for (auto& o : objects) {
            if (auto* b = btRigidBody::upcast(o.get()))
                dynamics.removeRigidBody(b);
            else
                dynamics.removeCollisionObject(o.get());
        }
    }
    btCollisionObject& Static(btCollisionShape* shape, const btVector3& at, bool trigger, int group,
                              int mask) {
        shapes.emplace_back(shape);
        auto* o = new btCollisionObject();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        objects.emplace_back(o);
        dynamics.addCollisionObject(o, group, mask);
        return *o;
    }
    btRigidBody& Body(btCollisionShape* shape, const btVector3& at, float mass, bool kinematic, bool trigger,
                      int group, int mask) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        auto* b = new btRigidBody(info);
        int flags = b->getCollisionFlags();
        if (kinematic)
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b->setCollisionFlags(flags);
        objects.emplace_back(b);
        dynamics.addRigidBody(b, group, mask);
        if (kinematic) b->setActivationState(DISABLE_DEACTIVATION);
        return *b;
    }
};

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// The same board in bare Bullet, stepped the same way, enters found from the manifolds.
struct RawPlinko {
    RawWorld raw;
    btCollisionObject* sink = nullptr;
    std::vector<btRigidBody*> balls;
    std::vector<uint8_t> inSink, nowInSink;
    uint32_t seed = 1;
    int64_t enters = 0;
    int64_t pairs = 0;

    explicit RawPlinko(int count) {
        // Groups: 1 balls, 2 board, 4 sink. Balls meet everything; the board and the sink only balls.
        sink = &raw.Static(new btBoxShape(btVector3(4, 0.25f, 0.5f)), btVector3(0, FloorY, 0), true, 4, 1);
        for (const Board& w : Walls)
            raw.Static(new btBoxShape(Bt(w.size * 0.5f)), Bt(w.position), false, 2, 1);
        for (int r = 0; r < PegRows; ++r)
            for (int c = 0; c < PegColumns; ++c)
                raw.Static(new btSphereShape(PegRadius), Bt(PegPosition(c, r)), false, 2, 1);
        for (int i = 0; i < count; ++i)
            balls.push_back(&raw.Body(new btSphereShape(BallRadius), Bt(BallStart(i)), 1.0f, false, false, 1, 7));
        for (size_t i = 0; i < balls.size(); ++i) {
            balls[i]->setUserIndex(static_cast<int>(i));
            balls[i]->setDamping(0.0f, DampingForDrag(0.05f)); // the engine's default drags
        }
        inSink.assign(balls.size(), 0);
        nowInSink.assign(balls.size(), 0);
        for (int i = 0; i < WarmUpSteps; ++i)
            Step();
        pairs = 0;
    }
    void Step() {
        for (btRigidBody* b : balls)
            if (b->getWorldTransform().getOrigin().y() < RecycleY) {
                const btTransform top(btQuaternion::getIdentity(), Bt(TopSpot(seed)));
                b->setWorldTransform(top);
                b->setInterpolationWorldTransform(top);
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->activate();
            }
        raw.dynamics.stepSimulation(Dt, 0);
        std::fill(nowInSink.begin(), nowInSink.end(), 0);
        const int n = raw.dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = raw.dispatcher.getManifoldByIndexInternal(i);
            pairs += Touching(*m);
            const btCollisionObject* other = m->getBody0() == sink   ? m->getBody1()
                                             : m->getBody1() == sink ? m->getBody0()
                                                                     : nullptr;
            if (!other) continue;
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() <= 0.0f) {
                    nowInSink[static_cast<size_t>(other->getUserIndex())] = 1;
                    break;
                }
        }
        for (size_t i = 0; i < balls.size(); ++i) {
            enters += nowInSink[i] && !inSink[i];
            inSink[i] = nowInSink[i];
        }
    }
};

void BM_Plinko_RawBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::CountContactPoints();
    RawPlinko board(count);
    const int64_t before = board.enters;
    int64_t contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(state, [&] { board.Step(); }, contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(board.enters - before) / static_cast<double>(state.iterations()));
    Report(state, "Plinko/2000", bench::Side::Bare, seconds, board.pairs, contacts);
}

// Both boards in one case, stepped in turn (the order swapping every step), each step timed on its own:
// whatever slows the machine down while the case runs slows both sides alike, so their ratio holds
// from run to run where two cases run seconds apart can drift apart.
void BM_Plinko_InTurn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::CountContactPoints();
    EnginePlinko engineBoard(count);
    RawPlinko rawBoard(count);
    double engineSeconds = 0.0, rawSeconds = 0.0;
    int64_t engineContacts = 0, rawContacts = 0;
    auto timed = [](auto& board, double& seconds, int64_t& contacts) {
        const int64_t seen = bench::ContactPointsSeen();
        const double start = bench::ThreadSeconds();
        board.Step();
        seconds += bench::ThreadSeconds() - start;
        contacts += bench::ContactPointsSeen() - seen;
    };
    bool engineFirst = true;
    for (auto _ : state) {
        if (engineFirst) {
            timed(engineBoard, engineSeconds, engineContacts);
            timed(rawBoard, rawSeconds, rawContacts);
        } else {
            timed(rawBoard, rawSeconds, rawContacts);
            timed(engineBoard, engineSeconds, engineContacts);
        }
        engineFirst = !engineFirst;
    }
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["engine_ms_per_step"] = engineSeconds / steps * 1e3;
    state.counters["bare_ms_per_step"] = rawSeconds / steps * 1e3;
    bench::SameWork::Get().RecordInTurn(
        state, "Plinko/2000 in turn", engineSeconds / steps, rawSeconds / steps,
        {static_cast<double>(engineBoard.pairs) / steps, static_cast<double>(engineContacts) / steps},
        {static_cast<double>(rawBoard.pairs) / steps, static_cast<double>(rawContacts) / steps});
}

// ---------------------------------------------------------------- bullets through gates

constexpr int Gates = 20;
constexpr float BulletRadius = 0.1f, BulletStep = 0.2f, TrackLength = 42.0f;
// A bullet crosses the track in 210 steps: the window covers one crossing of every bullet.
constexpr int BulletsWarmUp = 50, BulletsWindow = 210;

glm::vec3 GatePosition(int g) {
    return {g % 2 ? 2.0f : -2.0f, 1.5f, 2.0f + 2.0f * static_cast<float>(g)};
}
const glm::vec3 GateSize{4.0f, 3.0f, 0.5f};

// 40 x 25 bullets over the track's width and height, spread along z so that they keep coming.
glm::vec3 BulletStart(int i) {
    return {-4.9f + 0.25f * static_cast<float>(i % 40), 0.1f + 0.12f * static_cast<float>(i / 40),
            TrackLength * static_cast<float>((i * 37) % 1000) / 1000.0f};
}

struct Flight : Component {
    std::vector<Transform*> bullets;
    void FixedUpdate() override {
        for (Transform* t : bullets) {
            glm::vec3 p = t->Position();
            p.z = p.z + BulletStep > TrackLength ? 0.0f : p.z + BulletStep;
            t->SetPosition(p);
        }
    }
};

void BM_Bullets_Engine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::CountContactPoints();
    auto world = std::make_unique<World>();
    world->CreateScene("Bench");
    int64_t enters = 0;
    struct GateCounter : Component {
        int64_t* enters = nullptr;
        void OnTriggerEnter(Collider&) override { ++*enters; }
    };
    for (int g = 0; g < Gates; ++g) {
        auto& go = world->CreateObject("Gate");
        go.GetTransform().SetPosition(GatePosition(g));
        auto& box = go.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.SetSize(GateSize);
        go.AddComponent<GateCounter>().enters = &enters;
    }
    // Bullets fly on their own layer, which does not meet itself (as the game's project settings do).
    world->Service<PhysicsWorld>().IgnoreLayerCollision(10, 10);
    auto& flight = world->CreateObject("Flight").AddComponent<Flight>();
    for (int i = 0; i < count; ++i) {
        auto& go = world->CreateObject("Bullet");
        go.SetLayer(10);
        go.GetTransform().SetPosition(BulletStart(i));
        auto& rb = go.AddComponent<Rigidbody>();
        rb.isKinematic = true;
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.SetRadius(BulletRadius);
        flight.bullets.push_back(&go.GetTransform());
    }
    for (int i = 0; i < BulletsWarmUp; ++i)
        world->Step(Dt);

    const int64_t before = enters;
    const PhysicsWorld& physics = world->Service<PhysicsWorld>();
    int64_t pairs = 0, contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(
        state,
        [&] {
            world->Step(Dt);
            pairs += static_cast<int64_t>(physics.PairCount());
        },
        contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(enters - before) / static_cast<double>(state.iterations()));
    Report(state, "Bullets/1000", bench::Side::Engine, seconds, pairs, contacts);
}

void BM_Bullets_RawBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::CountContactPoints();
    RawWorld raw;
    // Groups: 1 bullets, 2 gates; bullets meet only gates.
    std::vector<btCollisionObject*> gates;
    for (int g = 0; g < Gates; ++g) {
        btCollisionObject& o =
            raw.Static(new btBoxShape(Bt(GateSize * 0.5f)), Bt(GatePosition(g)), true, 2, 1);
        o.setUserIndex(-1 - g);
        gates.push_back(&o);
    }
    std::vector<btRigidBody*> bullets;
    for (int i = 0; i < count; ++i) {
        btRigidBody& b =
            raw.Body(new btSphereShape(BulletRadius), Bt(BulletStart(i)), 0.0f, true, true, 1, 2);
        b.setUserIndex(i);
        bullets.push_back(&b);
    }
    // A bullet is inside at most one gate at a time.
    std::vector<int> gateOf(bullets.size(), -1), gateNow(bullets.size(), -1);
    int64_t enters = 0, pairs = 0;
    auto step = [&] {
        for (btRigidBody* b : bullets) {
            btTransform t = b->getWorldTransform();
            const float z = t.getOrigin().z();
            t.getOrigin().setZ(z + BulletStep > TrackLength ? 0.0f : z + BulletStep);
            b->setWorldTransform(t);
        }
        raw.dynamics.stepSimulation(Dt, 0);
        std::fill(gateNow.begin(), gateNow.end(), -1);
        const int n = raw.dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = raw.dispatcher.getManifoldByIndexInternal(i);
            if (!Touching(*m)) continue;
            ++pairs;
            const int u0 = m->getBody0()->getUserIndex(), u1 = m->getBody1()->getUserIndex();
            const int bullet = u0 >= 0 ? u0 : u1, gate = u0 >= 0 ? -1 - u1 : -1 - u0;
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() <= 0.0f) {
                    gateNow[static_cast<size_t>(bullet)] = gate;
                    break;
                }
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            enters += gateNow[i] >= 0 && gateNow[i] != gateOf[i];
            gateOf[i] = gateNow[i];
        }
    };
    for (int i = 0; i < BulletsWarmUp; ++i)
        step();

    const int64_t before = enters;
    pairs = 0;
    int64_t contacts = 0;
    bench::AllocScope allocs;
    const double seconds = bench::TimedWindow(state, step, contacts);
    allocs.Report(state);
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(enters - before) / static_cast<double>(state.iterations()));
    Report(state, "Bullets/1000", bench::Side::Bare, seconds, pairs, contacts);
}

} // namespace

// Fixed iterations: one iteration is one step of the window, the same steps on every repetition.
BENCHMARK(BM_Plinko_Engine)->Arg(2000)->Iterations(WindowSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plinko_RawBullet)->Arg(2000)->Iterations(WindowSteps)->Unit(benchmark::kMicrosecond);
// Three windows' worth: each repetition's ratio then rests on more steps of both sides.
BENCHMARK(BM_Plinko_InTurn)->Arg(2000)->Iterations(3 * WindowSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bullets_Engine)->Arg(1000)->Iterations(BulletsWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bullets_RawBullet)->Arg(1000)->Iterations(BulletsWindow)->Unit(benchmark::kMicrosecond);
