// Plinko objects in play: a fresh one touches only the board for a second of game time; a multiplier
// point splits an object's lineage once, into copies on a ring around it; objects on the play layer
// and force pads throw each other upward.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "tests/game/minigames/PlinkoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using game::PlinkoMultiplierPoint;
using game::PlinkoObject;
using plinkotest::Board;
using plinkotest::Settings;

namespace {

// A multiplier peg of the board's layer at the origin, with its label.
constexpr const char* PointJson = R"(, {"name": "Point", "layer": "PlinkoBoard", "components": [
      {"type": "SphereCollider", "radius": 0.3},
      {"type": "PlinkoMultiplierPoint", "multiplier": 2, "textMesh": "Point/Label"}],
    "children": [{"name": "Label", "components": [{"type": "Text3D"}]}]})";

// Keeps the board fixture alive for one test. The text in `more` is spliced into the scene's JSON
// list after the fixture's own objects, which is why PointJson starts with a comma.
struct Objects {
    Board f;
    explicit Objects(std::string more = {}) : f(Settings{.more = std::move(more)}) {}

    PlinkoObject& Spawn(const glm::vec3& at) {
        GameObject* go = f.pools->GetFromPool(game::PoolName::PlinkoObject, at, 0);
        return *go->GetComponent<PlinkoObject>();
    }
    // Objects lying switched off in the pool must not be found here, since the tests read the size
    // of this list as the number in play.
    std::vector<PlinkoObject*> Active() {
        std::vector<PlinkoObject*> found;
        f.tw.GetWorld().FindObjectsOfType(found);
        return found;
    }
};

// What the physics hands an object that begins touching `other`.
Collision Touching(GameObject& other) {
    // Filled by hand so a test can call OnCollisionEnter without a physics step. Just these two
    // fields are set; a handler that starts to read others would see their defaults here.
    Collision c;
    c.collider = other.GetComponent<Collider>();
    c.gameObject = &other;
    return c;
}

TEST(PlinkoObject, AFreshObjectWaitsOnTheSafeLayerForOneSecondOfGameTime) {
    Objects o;
    // Advance counts unscaled seconds. At 1.5 the wait ends after 0.67 of them, so a wait that
    // ignored the time scale would still be running at the last check.
    Time::SetTimeScale(1.5f);
    PlinkoObject& object = o.Spawn({0, 50, 0});
    EXPECT_EQ(object.GetGameObject().GetLayerName(), "PlinkoBall");
    EXPECT_EQ(object.rb->Velocity(), glm::vec3(0.0f));
    o.f.tw.Advance(0.6f); // 0.9 s of game time
    EXPECT_EQ(object.GetGameObject().GetLayerName(), "PlinkoBall");
    // 0.7 s in all, which is 1.05 s of game time.
    o.f.tw.Advance(0.1f);
    EXPECT_EQ(object.GetGameObject().GetLayerName(), "Default");
}

TEST(PlinkoObject, StaysInTheBoardsPlane) {
    Objects o;
    // A z other than 0 shows that the object keeps the plane it was spawned in and is not pulled
    // to z = 0.
    PlinkoObject& object = o.Spawn({0, 50, 0.3f});
    // Unhindered, half a second of this push would carry the object 1.5 units along x and 2.5
    // units out of the plane.
    object.rb->AddForce({3, 0, 5}, ForceMode::VelocityChange);
    o.f.tw.Advance(0.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().z, 0.3f);
    EXPECT_GT(object.GetTransform().Position().x, 0.5f);
}

TEST(PlinkoObject, AMultiplierPointSplitsALineageOnceIntoCopiesOnARing) {
    Objects o(PointJson);
    GameObject& point = *o.f.tw.GetScene().FindRoot("Point");
    EXPECT_EQ(point.GetComponent<PlinkoMultiplierPoint>()->textMesh->text, "X2");
    const glm::vec3 at{1.0f, 2.0f, 0.0f};
    PlinkoObject& first = o.Spawn(at);

    // The throw is checked as a change in velocity. No step runs between the two readings, so
    // gravity has no part in it.
    const float vy = first.rb->Velocity().y;
    first.OnCollisionEnter(Touching(point));
    EXPECT_NEAR(first.rb->Velocity().y - vy, PlinkoObject::MultiplierForce, 1e-4f) << "thrown straight up";
    EXPECT_NEAR(first.rb->Velocity().x, 0.0f, 1e-5f);

    std::vector<PlinkoObject*> copies = o.Active();
    // Takes out the pointer to the first object, so the two left are the copies the point made.
    std::erase(copies, &first);
    ASSERT_EQ(copies.size(), 2u) << "multiplier 2 adds two; the first goes on";
    std::vector<glm::vec3> offsets;
    for (PlinkoObject* copy : copies)
        offsets.push_back(copy->GetTransform().Position() - at);
    // The world's search order is not relied on. Sorting by falling x puts the copy at 0 degrees
    // (x 0.2) before the one at 60 degrees (x 0.1).
    std::sort(offsets.begin(), offsets.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x > b.x; });
    EXPECT_NEAR(glm::distance(offsets[0], glm::vec3(0.2f, 0.0f, 0.0f)), 0.0f, 1e-4f) << "0 degrees";
    // The ring has radius 0.2 and lies flat in x and z: 0.2 * cos 60 = 0.1 along x and 0.2 * sin
    // 60 = 0.173 along z.
    EXPECT_NEAR(glm::distance(offsets[1], glm::vec3(0.1f, 0.0f, 0.2f * std::sin(glm::radians(60.0f)))), 0.0f,
                1e-4f)
        << "60 degrees";

    // Again for the first object and for each copy: the throw, no more copies.
    for (PlinkoObject* object : {&first, copies[0], copies[1]}) {
        const float before = object->rb->Velocity().y;
        object->OnCollisionEnter(Touching(point));
        EXPECT_NEAR(object->rb->Velocity().y - before, PlinkoObject::MultiplierForce, 1e-4f);
    }
    // The copies must inherit the point as already used. If they started with none used, each
    // would have added two more and the count would be 7.
    EXPECT_EQ(o.Active().size(), 3u);
}

TEST(PlinkoObject, APooledObjectPouredAgainStartsWithNoPointsUsed) {
    Objects o(PointJson);
    GameObject& point = *o.f.tw.GetScene().FindRoot("Point");
    PlinkoObject& object = o.Spawn({0, 5, 0});
    object.OnCollisionEnter(Touching(point));
    // The copies go back too, so whichever object the pool hands out next has been through the
    // point before. Active returns its own list, so switching objects off in the loop does not
    // disturb it.
    for (PlinkoObject* each : o.Active())
        each->GetGameObject().SetActive(false);
    PlinkoObject& again = o.Spawn({0, 5, 0});
    EXPECT_TRUE(again.LocalHitMultipliers().empty());
    again.OnCollisionEnter(Touching(point));
    // The point splits again: one object and its two copies. A used point left over from the last
    // life would give 1.
    EXPECT_EQ(o.Active().size(), 3u);
}

TEST(PlinkoObject, FallingOnAPointSplitsItOnceWhateverItsBounces) {
    Objects o(PointJson);
    // Here the physics reports the contacts, and the object may meet the same peg several times on
    // its way down.
    o.Spawn({0.05f, 1.5f, 0});
    o.f.tw.Advance(3.0f);
    std::vector<PlinkoObject*> all = o.Active();
    EXPECT_EQ(all.size(), 3u);
    for (PlinkoObject* object : all)
        EXPECT_EQ(object->LocalHitMultipliers().size(), 1u);
}

// Two objects side by side, just touching, with gravity off.
struct Pair {
    Objects o;
    // Both objects live in the world that `o` holds, so these pointers are good no longer than the
    // Pair.
    PlinkoObject* a;
    PlinkoObject* b;
    explicit Pair(bool playLayer) {
        a = &o.Spawn({0, 30, 0});
        b = &o.Spawn({0.35f, 30, 0});
        for (PlinkoObject* each : {a, b}) {
            each->rb->SetUseGravity(false);
            // Moves the object to the play layer at once, without the one second wait that
            // gravity-free objects would sit through.
            if (playLayer) each->EnableCollision();
        }
        // A few steps let the contact be found and handled, yet stay far below the second after
        // which fresh objects change layer.
        o.f.tw.Step(3);
    }
};

TEST(PlinkoObject, TwoObjectsOnThePlayLayerPushEachOtherUpward) {
    Pair p(true);
    // With gravity off, the upward speed comes from the touch alone. The narrow margin also shows
    // one throw in three steps, as a second would double the value.
    EXPECT_NEAR(p.a->rb->Velocity().y, PlinkoObject::TouchForce, 0.05f);
    EXPECT_NEAR(p.b->rb->Velocity().y, PlinkoObject::TouchForce, 0.05f);
    EXPECT_LT(p.a->rb->Velocity().x, 0.0f) << "and apart";
}

TEST(PlinkoObject, FreshObjectsPassThroughEachOther) {
    Pair p(false);
    // An exact comparison works because nothing at all may have acted on the objects: no gravity
    // and no contact.
    EXPECT_EQ(p.a->rb->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(p.b->rb->Velocity(), glm::vec3(0.0f));
}

struct PadCase {
    const char* name;
    const char* tag;
    // Chooses which bound the highest point is held against.
    bool thrown;
};

// GoogleTest finds this by its name and prints the case with it when a test fails, in place of the
// raw bytes.
void PrintTo(const PadCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries nothing but the parameter. The board is built inside the test because its JSON depends
// on the tag of the case.
class Pads : public testing::TestWithParam<PadCase> {};

// An object settles on a flat slab; only a force pad throws it up again, step after step.
TEST_P(Pads, OnlyAForcePadThrowsWhatLiesOnIt) {
    const PadCase c = GetParam();
    Objects o(std::string(R"(, {"name": "Pad", "tag": ")") + c.tag +
              R"(", "layer": "PlinkoBoard", "transform": {"position": [0, 0, 0], "scale": [2, 0.2, 2]},
                  "components": [{"type": "BoxCollider"}]})");
    PlinkoObject& object = o.Spawn({0, 0.4f, 0});
    float highest = 0.0f;
    // The peak of a throw can fall on any frame, so the maximum is kept over the whole run instead
    // of reading the height at the end.
    for (int frame = 0; frame < 120; ++frame) {
        o.f.tw.Step();
        highest = std::max(highest, object.GetTransform().Position().y);
    }
    // The object starts at 0.4. Resting or a slight bounce stays under 0.45 and a throw passes
    // 0.6, so the two outcomes cannot be mistaken for each other.
    if (c.thrown)
        EXPECT_GT(highest, 0.6f);
    else
        EXPECT_LT(highest, 0.45f);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Pads,
                         testing::Values(PadCase{"ForcePad", "PlinkoForceApplicator", true},
                                         PadCase{"PlainSlab", "Untagged", false}),
                         [](const testing::TestParamInfo<PadCase>& info) {
                             // This becomes the end of the test's name, so case names must be
                             // unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST(PlinkoMultiplierPoint, LabelsItsMultiplierAndPunchesBackToItsOwnScale) {
    EXPECT_EQ(PlinkoMultiplierPoint::Label(3), "X3");
    EXPECT_EQ(PlinkoMultiplierPoint::Label(0), "");
    Objects o(PointJson);
    GameObject& point = *o.f.tw.GetScene().FindRoot("Point");
    auto* multiplier = point.GetComponent<PlinkoMultiplierPoint>();
    multiplier->PunchEffect();
    o.f.tw.Step(2);
    EXPECT_NE(point.GetTransform().LocalScale(), glm::vec3(1.0f));
    // If the second punch took the half-punched scale as its base, it would return to that and the
    // object would stay the wrong size.
    multiplier->PunchEffect(); // the running punch lands first
    o.f.tw.Advance(0.3f);
    EXPECT_EQ(point.GetTransform().LocalScale(), glm::vec3(1.0f));
}

} // namespace
