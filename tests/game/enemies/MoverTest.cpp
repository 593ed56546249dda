// Movers: the side-to-side sweep of a track object and the path walk that a bullet hit sets off.
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "game/enemies/Enemies.h"
#include "game/runner/Runner.h"
#include "game/track/Barrel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using game::LeftRightMovement;
using game::ObjectMovement;

namespace {

constexpr float Frame = test::TestWorld::DefaultDelta;

struct Movers {
    test::TestWorld tw;
    Movers() { tw.LoadSceneJson(R"({"name": "Test", "children": []})"); }

    /// A sweeping object at world x (Linear, so positions can be read off the clock).
    LeftRightMovement& Sweeper(float x, std::string_view fields = R"("movement": true)") {
        // Created inactive, placed and then activated, because the mover picks its first direction
        // from the x it has when enabled. Enabled at creation, it would choose before the start
        // position was set. `fields` follows a comma here, so it must not be empty.
        GameObject* go = tw.Instantiate(R"({"name": "Barrel", "active": false, "components": [
            {"type": "LeftRightMovement", "moveEase": "Linear", )" + std::string(fields) + "}]}");
        go->GetTransform().SetPosition({x, 0.0f, 10.0f});
        go->SetActive(true);
        return *go->GetComponent<LeftRightMovement>();
    }
    /// World x of the object after each of `frames` frames.
    std::vector<float> Track(LeftRightMovement& mover, int frames) {
        std::vector<float> xs;
        // Steps before sampling, so the first entry is already one frame of travel away from the
        // start and the last one is `frames` frames away.
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            xs.push_back(mover.GetTransform().Position().x);
        }
        return xs;
    }

    /// An object with a trigger, a Root to move, and path points at these local (x, z).
    ObjectMovement& Walker(std::vector<glm::vec2> points, std::string_view fields = {}) {
        // Points {0, 5} and {3, 9} become pathPoints P0 and P1 plus two children of Log at (0, 0,
        // 5) and (3, 0, 9). They are siblings of Root, not its children, so the path stays put
        // while Root moves along it.
        std::string json = R"({"name": "Log", "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
            {"type": "ObjectMovement", "root": "Root", "pathPoints": [)";
        std::string children = R"({"name": "Root"})";
        for (size_t i = 0; i < points.size(); ++i) {
            const std::string name = "P" + std::to_string(i);
            json += (i ? ", \"" : "\"") + name + "\"";
            children += R"(, {"name": ")" + name + R"(", "transform": {"position": [)" +
                        std::to_string(points[i].x) + ", 0, " + std::to_string(points[i].y) + "]}}";
        }
        json += "]";
        // The comma comes with the fields, so an empty `fields` still gives valid JSON.
        if (!fields.empty()) json += ", " + std::string(fields);
        json += "}], \"children\": [" + children + "]}";
        GameObject* go = tw.Instantiate(json);
        go->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        return *go->GetComponent<ObjectMovement>();
    }
    /// A body at the given world position, a bullet unless told otherwise.
    GameObject& Shot(const glm::vec3& at, bool bullet = true) {
        std::string json = R"({"name": "Shot", "components": [)";
        // Collider and body are the same either way, so a shot without Bullet differs from a real
        // one in that component alone.
        if (bullet) json += R"({"type": "Bullet"}, )";
        json += R"({"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})";
        GameObject* go = tw.Instantiate(json);
        go->GetTransform().SetPosition(at);
        return *go;
    }
    // Relative to Log, so the result compares directly with the path points wherever the object
    // stands in the world.
    static glm::vec3 RootLocal(const ObjectMovement& m) { return m.root->LocalPosition(); }
};

} // namespace

// Which end the first leg heads for: +moveAmount from the left half and the centre line, the other
// end from the right half.
TEST(LeftRightMovement, TheFirstLegHeadsForTheEndTheStartingSideGives) {
    struct Case {
        float startX;
        float firstEnd;
    };
    for (const Case c : {Case{0.0f, 5.0f}, Case{-2.0f, 5.0f}, Case{2.0f, -5.0f}}) {
        SCOPED_TRACE(c.startX);
        Movers f;
        LeftRightMovement& mover = f.Sweeper(c.startX);
        // Six frames at 20 units per second are about 2 units, too few to reach an end from any of
        // these starts, so the distance checked below has no turn in it.
        const std::vector<float> xs = f.Track(mover, 6);
        EXPECT_EQ(xs.back() > c.startX, c.firstEnd > 0.0f);
        // 20 units per second, linear: a third of a unit each frame, from the frame it was enabled in.
        EXPECT_NEAR(std::abs(xs.back() - c.startX), 20.0f * 6.0f * Frame, 0.02f);
    }
}

TEST(LeftRightMovement, SweepsBetweenBothEndsForeverWithoutPassingThem) {
    Movers f;
    LeftRightMovement& mover = f.Sweeper(0.0f);
    // Three seconds: +5 is reached at 0.25 s, then each crossing of 10 units takes 0.5 s, which
    // puts -5 at about 0.75, 1.75 and 2.75 s.
    std::vector<float> xs = f.Track(mover, 60 * 3);
    // 0 -> 5 (0.25 s), then 5 -> -5 -> 5 every second.
    EXPECT_TRUE(mover.IsLooping());
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    EXPECT_GE(*lo, -5.0f - 1e-4f);
    EXPECT_LE(*hi, 5.0f + 1e-4f);
    // Samples lie a third of a unit apart, so the one nearest an end can miss it. The margin of
    // 0.4 is wider than that step.
    EXPECT_LT(*lo, -4.6f);
    EXPECT_GT(*hi, 4.6f);
    // It turns back at -5 more than once: count the direction changes at the left end.
    int leftTurns = 0;
    // A turn is a sample lower than the one before and not higher than the one after. Two equal
    // samples at the turning point count once, since the second is not lower than the first.
    for (size_t i = 1; i + 1 < xs.size(); ++i)
        if (xs[i] < xs[i - 1] && xs[i] <= xs[i + 1] && xs[i] < -4.0f) ++leftTurns;
    EXPECT_GE(leftTurns, 2);
    EXPECT_TRUE(mover.IsSweeping());
}

TEST(LeftRightMovement, DisablingStopsWhereItStandsAndEachReEnableOnTheRightFlipsTheFirstLeg) {
    Movers f;
    LeftRightMovement& mover = f.Sweeper(2.0f);
    f.Track(mover, 3); // heading left: 2 -> 1
    EXPECT_FLOAT_EQ(mover.moveAmount, -5.0f);
    mover.SetEnabled(false);
    const float stoppedAt = mover.GetTransform().Position().x;
    // The object must still be on the right half for the second enabling to flip the sign again.
    // The flip works on the current value: +5 became -5 at the first enabling and becomes +5 at
    // the next, so from about x = 1 it now heads right.
    EXPECT_GT(stoppedAt, 0.0f);
    f.Track(mover, 10);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, stoppedAt);
    EXPECT_FALSE(mover.IsSweeping());

    mover.SetEnabled(true);
    EXPECT_FLOAT_EQ(mover.moveAmount, 5.0f);
    const std::vector<float> xs = f.Track(mover, 3);
    EXPECT_GT(xs.back(), stoppedAt);
}

TEST(LeftRightMovement, StandsWhenToldNotToMoveOrGivenNoSpeed) {
    Movers f;
    LeftRightMovement& still = f.Sweeper(1.0f, R"("movement": false)");
    f.Track(still, 30);
    EXPECT_FLOAT_EQ(still.GetTransform().Position().x, 1.0f);
    EXPECT_FALSE(still.IsSweeping());

    // A leg's time is distance over speed, which has no finite value at speed 0, so the mover has
    // to stand still and say so in the log.
    LeftRightMovement& stuck = f.Sweeper(1.0f, R"("movement": true, "moveSpeed": 0)");
    f.Track(stuck, 30);
    EXPECT_FLOAT_EQ(stuck.GetTransform().Position().x, 1.0f);
    EXPECT_TRUE(f.tw.Logs().Contains("moveSpeed is 0"));
}

TEST(ObjectMovement, ABulletSendsTheRootAlongThePathAndItVanishesAtTheEnd) {
    Movers f;
    // Both legs are 5 units long, the second as the hypotenuse of 3 and 4, so each takes 0.5 s.
    // MoveIndex counts the points reached: 2 means the path is done.
    ObjectMovement& m = f.Walker({{0.0f, 5.0f}, {3.0f, 9.0f}});
    f.tw.Step();
    f.Shot(m.GetTransform().Position());
    f.tw.Advance(0.1f);
    EXPECT_TRUE(m.IsMoving());
    EXPECT_EQ(m.MoveIndex(), 0);
    // 5 units at 10 per second, then another 5.
    f.tw.Advance(0.5f);
    EXPECT_EQ(m.MoveIndex(), 1);
    f.tw.Advance(0.55f);
    EXPECT_EQ(m.MoveIndex(), 2);
    const glm::vec3 end = Movers::RootLocal(m);
    EXPECT_NEAR(end.x, 3.0f, 1e-3f);
    EXPECT_NEAR(end.y, 0.0f, 1e-3f);
    EXPECT_NEAR(end.z, 9.0f, 1e-3f);
    // Time for the vanishing that follows the last point: Root ends at a tenth of its size, and
    // the whole object goes inactive, not just Root.
    f.tw.Advance(0.3f);
    EXPECT_FALSE(m.GetGameObject().ActiveSelf());
    EXPECT_NEAR(m.root->LocalScale().x, 0.1f, 1e-3f);
}

TEST(ObjectMovement, ASecondHitWhileMovingDoesNotRestartThePath) {
    Movers f;
    ObjectMovement& m = f.Walker({{0.0f, 5.0f}, {0.0f, 10.0f}});
    m.StartMoving();
    f.tw.Advance(0.7f);
    ASSERT_EQ(m.MoveIndex(), 1);
    // At 0.7 s Root is about 2 units into the second leg, with z near 7. A restart would put the
    // index back to 0; going on leaves it at 1 and z still growing.
    const float z = Movers::RootLocal(m).z;
    f.Shot(m.root->Position());
    m.StartMoving();
    f.tw.Advance(0.1f);
    EXPECT_EQ(m.MoveIndex(), 1);
    EXPECT_GT(Movers::RootLocal(m).z, z);
}

TEST(ObjectMovement, AnEmptyPathStaysAndOnePointIsReachedThenLeftOrKept) {
    Movers f;
    // With no points there is no end to reach, so the object must not count as finished and
    // vanish.
    ObjectMovement& none = f.Walker({});
    none.StartMoving();
    f.tw.Advance(1.0f);
    EXPECT_FALSE(none.IsMoving());
    EXPECT_EQ(Movers::RootLocal(none), glm::vec3(0.0f));
    EXPECT_TRUE(none.GetGameObject().ActiveSelf());

    ObjectMovement& gone = f.Walker({{2.0f, 0.0f}});
    ObjectMovement& kept = f.Walker({{2.0f, 0.0f}}, R"("canDisable": false)");
    gone.StartMoving();
    kept.StartMoving();
    // The 2 units take 0.2 s and the rest covers the vanishing. With canDisable false the
    // shrinking is left out as well as the switching off, so `kept` ends at full scale.
    f.tw.Advance(0.6f);
    EXPECT_FALSE(gone.GetGameObject().ActiveSelf());
    EXPECT_TRUE(kept.GetGameObject().ActiveSelf());
    EXPECT_NEAR(Movers::RootLocal(kept).x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(kept.root->LocalScale().x, 1.0f);
}

TEST(ObjectMovement, OnlyBulletsSetItOffAndItRollsAboutItsOwnXOnlyWhenAsked) {
    Movers f;
    ObjectMovement& rolling = f.Walker({{0.0f, 50.0f}}, R"("canRotate": false)");
    ObjectMovement& sliding = f.Walker({{0.0f, 50.0f}}, R"("canRotate": false, "canRool": false)");
    // Moved 10 units aside, because both walkers are created at the same spot and the shot is
    // meant for this one alone.
    sliding.GetTransform().SetPosition({10.0f, 0.0f, 20.0f});
    f.tw.Step();
    f.Shot(sliding.GetTransform().Position(), false);
    f.tw.Advance(0.1f);
    EXPECT_FALSE(sliding.IsMoving());

    rolling.StartMoving();
    sliding.StartMoving();
    f.tw.Advance(1.0f);
    const glm::vec3 r = rolling.root->LocalEulerAngles();
    EXPECT_NEAR(r.x, 10.0f, 1.0f);
    EXPECT_NEAR(r.y, 0.0f, 1e-2f);
    EXPECT_EQ(sliding.root->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // After 1 s it has covered about 10 of its 50 units, so the unturned rotation above belongs to
    // a moving object, not to one that never started.
    EXPECT_GT(Movers::RootLocal(sliding).z, 9.0f);
}

// The shipped track pieces with movers, as a level places them.
TEST(Movers, TheShippedMovingAndSlidingBarrelsMoveAndStayTargets) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.LoadSceneJson(R"({"name": "Test", "children": []})");
    GameObject* moving = tw.InstantiateTemplate("templates/track/MovingBarrel");
    GameObject* sliding = tw.InstantiateTemplate("templates/track/SlidingBarrel");
    ASSERT_NE(moving, nullptr);
    ASSERT_NE(sliding, nullptr);
    moving->GetTransform().SetPosition({1.0f, 0.0f, 30.0f});
    sliding->GetTransform().SetPosition({-1.0f, 0.0f, 40.0f});
    EXPECT_NE(moving->GetComponent<LeftRightMovement>(), nullptr);
    tw.Advance(0.5f);
    EXPECT_NE(moving->GetTransform().Position().x, 1.0f);

    ObjectMovement* walk = sliding->GetComponent<ObjectMovement>();
    ASSERT_NE(walk, nullptr);
    GameObject* shot = tw.Instantiate(R"({"name": "Shot", "components": [{"type": "Bullet", "damage": 2},
        {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
    shot->GetTransform().SetPosition({-1.0f, 0.7f, 40.0f});
    tw.Advance(0.1f);
    EXPECT_TRUE(walk->IsMoving());
    game::Barrel* barrel = sliding->GetComponentInChildren<game::Barrel>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_FLOAT_EQ(barrel->health, 8.0f) << "the bullet still counts on the barrel it set sliding";
    tw.Advance(3.0f);
    EXPECT_EQ(walk->MoveIndex(), 2);
    // From its place at x = -1, z = 40 the root has gone 2.5 units across and 16 along.
    EXPECT_NEAR(walk->root->Position().z, 56.0f, 0.05f);
    EXPECT_NEAR(walk->root->Position().x, 1.5f, 0.05f);
    EXPECT_NEAR(barrel->GetTransform().Position().y, 0.7f, 0.05f) << "it slides upright; it does not tip over";
    EXPECT_TRUE(barrel->GetGameObject().ActiveInHierarchy());
    for (const LogLine& line : tw.Logs().Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}
