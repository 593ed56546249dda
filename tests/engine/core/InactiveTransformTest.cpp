// World poses of objects that are off in the hierarchy: changes above them are not pushed down to
// them, yet every read (pose, matrix, stamp) must be as fresh as if they had been, and the stamp must
// have grown whenever the world pose moved since a reader last looked.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {

// The world matrix rebuilt from the local values alone, the long way round.
glm::mat4 Reference(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), t.LocalScale());
    return t.Parent() ? Reference(*t.Parent()) * local : local;
}

glm::quat ReferenceRotation(const Transform& t) {
    return t.Parent() ? ReferenceRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

glm::vec3 ReferenceScale(const Transform& t) {
    return t.Parent() ? ReferenceScale(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// Largest difference, relative to the size of the values once they pass 1 (scales multiply up a chain).
float MaxDiff(const glm::mat4& a, const glm::mat4& b) {
    float d = 0.0f, size = 1.0f;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            d = std::max(d, std::abs(a[c][r] - b[c][r]));
            size = std::max(size, std::abs(b[c][r]));
        }
    return d / size;
}

constexpr float Eps = 1e-4f;

// What a mirroring system (physics) keeps of a transform: the stamp and the pose it last saw.
struct Seen {
    uint32_t stamp;
    glm::mat4 world;
};

// Reads the transform as such a system does, checks it against the reference, and checks that an
// unchanged stamp means an unchanged pose (and that a second look at once finds the same stamp).
void Look(const Transform& t, Seen& seen, const std::string& what) {
    SCOPED_TRACE(what + " " + t.Path());
    const glm::mat4 expected = Reference(t);
    const uint32_t stamp = t.ChangeStamp();
    if (stamp == seen.stamp) {
        EXPECT_LT(MaxDiff(expected, seen.world), Eps) << "the pose moved but the stamp did not grow";
    }
    EXPECT_LT(MaxDiff(t.LocalToWorld(), expected), Eps);
    EXPECT_EQ(t.Position(), glm::vec3(t.LocalToWorld()[3]));
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), ReferenceRotation(t))), 1.0f, Eps);
    const glm::vec3 scale = ReferenceScale(t);
    EXPECT_NEAR(glm::distance(t.LossyScale(), scale), 0.0f, Eps * std::max(1.0f, glm::length(scale)));
    // Nothing changed since: a mirror that looks again has nothing to move.
    EXPECT_EQ(t.ChangeStamp(), stamp) << "the stamp grew with nothing changed";
    seen = {stamp, expected};
}

// Root (on) / Holder (off) / Model / Part, beside Other (on), as a pooled bullet's model under its
// switched-off holder, with another place to move it to.
struct Rig {
    test::TestWorld tw;
    Transform& root = tw.Create("Root").GetTransform();
    Transform& holder = tw.Create("Holder", &root).GetTransform();
    Transform& model = tw.Create("Model", &holder).GetTransform();
    Transform& part = tw.Create("Part", &model).GetTransform();
    Transform& other = tw.Create("Other").GetTransform();

    Rig() {
        root.SetLocalPosition({1, 2, 3});
        holder.SetLocalPosition({0, 1, 0});
        holder.SetLocalEulerAngles({0, 30, 0});
        model.SetLocalPosition({0, 0, 2});
        model.SetLocalScale({1, 2, 1});
        part.SetLocalPosition({1, 0, 0});
        part.SetLocalEulerAngles({10, 0, 20});
        other.SetLocalPosition({-4, 0, 0});
        other.SetLocalEulerAngles({0, 0, 45});
        holder.GetGameObject().SetActive(false);
    }
};

struct Scenario {
    const char* name;
    std::function<void(Rig&)> steps;
    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

class InactiveDescendant : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(InactiveDescendant, ReadsFreshPoseAndNewStampAfterChangesAbove) {
    Rig rig;
    Seen model{}, part{};
    Look(rig.model, model, "before");
    Look(rig.part, part, "before");
    GetParam().steps(rig);
    Look(rig.model, model, "after");
    Look(rig.part, part, "after");
    // Whatever state the steps left, later changes above must still reach both.
    rig.root.SetLocalPosition(rig.root.LocalPosition() + glm::vec3(0.5f, 0, 0));
    rig.other.SetLocalEulerAngles({0, 90, 0});
    Look(rig.model, model, "then");
    Look(rig.part, part, "then");
}

INSTANTIATE_TEST_SUITE_P(
    Table, InactiveDescendant,
    ::testing::Values(
        Scenario{"RootMoves", [](Rig& r) { r.root.SetLocalPosition({5, 0, 0}); }},
        Scenario{"RootMovesTwiceWithAReadBetween",
                 [](Rig& r) {
                     r.root.SetLocalPosition({5, 0, 0});
                     (void)r.part.Position(); // resolves the chain without the mirroring reader
                     r.root.SetLocalPosition({6, 0, 0});
                 }},
        Scenario{"RootTurnsAfterTheHolderWasRead",
                 [](Rig& r) {
                     r.root.SetLocalPosition({5, 0, 0});
                     (void)r.holder.Position(); // the holder is clean again, its children are not
                     r.root.SetLocalEulerAngles({0, 90, 0});
                 }},
        Scenario{"RootScales", [](Rig& r) { r.root.SetLocalScale({2, 3, 0.5f}); }},
        Scenario{"HolderItselfScales", [](Rig& r) { r.holder.SetLocalScale({2, 1, 3}); }},
        Scenario{"ModelMovesUnderTheOffHolder", [](Rig& r) { r.model.SetPosition({0, 0, 0}); }},
        Scenario{"HolderSwitchedOnAfterAMove",
                 [](Rig& r) {
                     r.root.SetLocalPosition({5, 0, 0});
                     r.holder.GetGameObject().SetActive(true);
                 }},
        Scenario{"HolderSwitchedOnAfterAReadAndAMove",
                 [](Rig& r) {
                     (void)r.part.Position();
                     r.root.SetLocalEulerAngles({0, 0, 90});
                     r.holder.GetGameObject().SetActive(true);
                 }},
        Scenario{"SwitchedOnThenOffAcrossMoves",
                 [](Rig& r) {
                     r.holder.GetGameObject().SetActive(true);
                     (void)r.part.Position();
                     r.holder.GetGameObject().SetActive(false);
                     r.root.SetLocalPosition({0, -3, 0});
                     r.holder.GetGameObject().SetActive(true);
                 }},
        Scenario{"OnlyTheModelSwitchedOff",
                 [](Rig& r) {
                     r.holder.GetGameObject().SetActive(true);
                     r.model.GetGameObject().SetActive(false);
                     r.root.SetLocalPosition({0, 7, 0});
                     r.holder.SetLocalEulerAngles({0, 0, 0});
                 }},
        Scenario{"ReparentedKeepingTheWorldPoseThenTheNewParentMoves",
                 [](Rig& r) {
                     ASSERT_TRUE(r.model.SetParent(&r.other, true));
                     r.other.SetLocalPosition({0, 0, 9});
                 }},
        Scenario{"ReparentedKeepingLocalValuesThenTheOldParentMoves",
                 [](Rig& r) {
                     ASSERT_TRUE(r.model.SetParent(&r.other, false));
                     r.root.SetLocalPosition({0, 0, 9});
                     r.holder.SetLocalPosition({0, 0, 9});
                 }},
        Scenario{"ReparentedUnderAnotherOffObject",
                 [](Rig& r) {
                     GameObject& shelf = r.tw.Create("Shelf", &r.other);
                     shelf.SetActive(false);
                     ASSERT_TRUE(r.model.SetParent(&shelf.GetTransform(), false));
                     r.other.SetLocalScale({2, 2, 2});
                 }},
        Scenario{"ReparentedToTheRootWhileOff",
                 [](Rig& r) {
                     r.model.GetGameObject().SetActive(false);
                     ASSERT_TRUE(r.model.SetParent(nullptr, true));
                     r.model.SetLocalScale({3, 3, 3});
                 }}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

namespace {

// Moves its own object when switched on, before its children wake.
struct MoveOnEnable : Component {
    glm::vec3 to{0.0f};
    void OnEnable() override { GetTransform().SetLocalPosition(to); }
};

// Notes its object's world position when switched on.
struct PoseOnEnable : Component {
    glm::vec3 seen{0.0f};
    void OnEnable() override { seen = GetTransform().Position(); }
};

} // namespace

TEST(InactiveTransform, ChildrenSwitchedOnSeeWhatTheirParentDidWhileTheyWereOff) {
    test::TestWorld tw;
    Transform& root = tw.Create("Root").GetTransform();
    GameObject& holder = tw.Create("Holder", &root);
    holder.SetActive(false);
    GameObject& model = tw.Create("Model", &holder.GetTransform());
    model.GetTransform().SetLocalPosition({0, 0, 1});
    auto& probe = model.AddComponent<PoseOnEnable>();
    (void)model.GetTransform().Position();

    root.SetLocalPosition({10, 0, 0});
    // The holder moves from its own OnEnable, while its child is still off.
    holder.AddComponent<MoveOnEnable>().to = {0, 5, 0};
    holder.SetActive(true);
    EXPECT_NEAR(glm::distance(probe.seen, glm::vec3(10, 5, 1)), 0.0f, Eps);

    // Once on, the child is told of changes above again.
    const uint32_t stamp = model.GetTransform().ChangeStamp();
    root.SetLocalPosition({20, 0, 0});
    EXPECT_NE(model.GetTransform().ChangeStamp(), stamp);
    EXPECT_NEAR(glm::distance(model.GetTransform().Position(), glm::vec3(20, 5, 1)), 0.0f, Eps);
}

// Random edits, switches, re-parents and reads over a small forest, each read checked against the
// reference and against what the same reader saw before. Few reads per edit, so that stale caches
// get the chance to build up between them.
TEST(InactiveTransform, RandomEditsAndReadsStayFreshAndStamped) {
    test::TestWorld tw;
    std::mt19937 rng(20261230u);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto vec = [&](float lo, float hi) { return glm::vec3(real(lo, hi), real(lo, hi), real(lo, hi)); };

    std::vector<Transform*> all;
    for (int i = 0; i < 14; ++i) {
        Transform* parent = i < 3 ? nullptr : all[static_cast<size_t>(pick(i))];
        all.push_back(&tw.Create("N" + std::to_string(i), parent).GetTransform());
    }
    std::unordered_map<const Transform*, Seen> seen;
    for (Transform* t : all)
        seen[t] = {0, glm::mat4(0.0f)};

    for (int step = 0; step < 4000; ++step) {
        Transform& t = *all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
        SCOPED_TRACE("step " + std::to_string(step));
        switch (pick(8)) {
        case 0: t.SetLocalPosition(vec(-3, 3)); break;
        case 1: t.SetLocalEulerAngles(vec(0, 360)); break;
        case 2: t.SetLocalScale(vec(0.5f, 2)); break;
        case 3: t.SetPositionAndRotation(vec(-5, 5), EulerToQuat(vec(0, 360))); break;
        case 4:
        case 5: t.GetGameObject().SetActive(pick(3) == 0); break; // mostly off: that is what is tested
        case 6: {
            const int to = pick(static_cast<int>(all.size()) + 1);
            (void)t.SetParent(to == static_cast<int>(all.size()) ? nullptr : all[static_cast<size_t>(to)],
                              pick(2) == 0); // refused when it would make a cycle
            break;
        }
        default: (void)t.Position(); break; // a read that is no mirroring reader's look
        }
        for (int look = 0; look < 2; ++look) {
            Transform& r = *all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
            Look(r, seen[&r], "look");
        }
        if (HasFailure()) return;
    }
    for (Transform* t : all)
        Look(*t, seen[t], "final");
}

namespace {

// While its object is being destroyed: takes it out of the walk's reach (by switching the parent off,
// or by moving it under an object that is off), moves the root, then reads itself.
struct ReadWhileGoing : Component {
    Transform* root = nullptr;
    Transform* shelf = nullptr; // when set, moved under it instead of switching the parent off
    // The test's own: the component is gone by the time they are read.
    glm::vec3* seen = nullptr;
    glm::vec3* expected = nullptr;
    void OnDestroy() override {
        if (shelf)
            GetTransform().SetParent(shelf, false);
        else
            GetTransform().Parent()->GetGameObject().SetActive(false);
        (void)GetTransform().Position(); // clean again before the move
        root->SetLocalPosition({0, 0, 50});
        *seen = GetTransform().Position();
        *expected = glm::vec3(Reference(GetTransform())[3]);
    }
};

} // namespace

// Destruction switches an object off without going through its own SetActive path; what happens
// above it afterwards must still show in its pose.
TEST(InactiveTransform, AnObjectBeingDestroyedSeesMovesAboveIt) {
    for (const bool moveUnderAnOffObject : {false, true}) {
        SCOPED_TRACE(moveUnderAnOffObject ? "moved under an off object" : "parent switched off");
        test::TestWorld tw;
        Transform& root = tw.Create("Root").GetTransform();
        Transform& holder = tw.Create("Holder", &root).GetTransform();
        GameObject& shelf = tw.Create("Shelf", &root);
        shelf.SetActive(false);
        GameObject& going = tw.Create("Going", &holder);
        going.GetTransform().SetLocalPosition({1, 0, 0});
        glm::vec3 seen{0.0f}, expected{0.0f};
        auto& probe = going.AddComponent<ReadWhileGoing>();
        probe.root = &root;
        probe.seen = &seen;
        probe.expected = &expected;
        if (moveUnderAnOffObject) probe.shelf = &shelf.GetTransform();
        (void)going.GetTransform().Position();

        tw.GetWorld().Destroy(going);
        tw.Step();
        EXPECT_NEAR(glm::distance(expected, glm::vec3(1, 0, 50)), 0.0f, Eps);
        EXPECT_NEAR(glm::distance(seen, expected), 0.0f, Eps);
    }
}
