// The cup as the player handles it: it follows a horizontal drag within its asymmetric bounds, and
// the first drag starts the board: it raises PlinkoStarted, starts the countdown and pours every object
// it holds, the first 0.7 s after the drag and then one each 0.2 s of game time.
#include "tests/game/minigames/PlinkoFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using plinkotest::Board;
using plinkotest::Settings;

namespace {

// Game seconds in one frame of play: 1/60 s at scale 1.5 gives 0.025 s. A pour is only seen at the
// end of a frame, so the timing checks allow one such frame.
constexpr float GameFrame = test::TestWorld::DefaultDelta * game::Plinko::PlayTimeScale;

TEST(PlinkoCup, HoldsTheBoardsObjectsPlusTheExtrasAndPoursThemFromTheFirstDrag) {
    Board f(Settings{.boardObjects = 10});
    f.Activate(3);
    EXPECT_EQ(f.cup->ballText->text, "13");
    EXPECT_FLOAT_EQ(Time::TimeScale(), game::Plinko::PlayTimeScale);
    f.tw.Step(5);
    EXPECT_EQ(f.cup->Poured(), 0) << "nothing pours before the player drags";

    // The drag is spelled out instead of using Drag(), whose extra frame after the lift would make
    // the start time read one frame late.
    f.tw.Touch().Down({270.0f, 480.0f});
    f.tw.Step();
    f.tw.Touch().Move({290.0f, 480.0f});
    f.tw.Step();
    const double dragTime = Time::GameTime();
    f.tw.Touch().Up();
    EXPECT_EQ(f.Count("PlinkoStarted"), 1);
    EXPECT_TRUE(f.plinko->IsCountingDown());

    std::vector<double> pours;
    // 400 frames are 10 s of game time, while 13 pours need 0.7 + 12 * 0.2 = 3.1 s; the limit only
    // ends the loop when pouring stalls.
    for (int frame = 0; frame < 400 && f.cup->Poured() < 13; ++frame) {
        const int before = f.cup->Poured();
        f.tw.Step();
        // One entry for each object: if two leave in the same frame both get that time, and the
        // spacing check below fails.
        for (int k = before; k < f.cup->Poured(); ++k)
            pours.push_back(Time::GameTime() - dragTime);
    }
    ASSERT_EQ(pours.size(), 13u);
    EXPECT_NEAR(pours[0], 0.7, GameFrame + 1e-3);
    for (size_t i = 1; i < pours.size(); ++i)
        EXPECT_NEAR(pours[i] - pours[i - 1], 0.2, GameFrame + 1e-3) << "pour " << i;
    EXPECT_EQ(f.cup->ObjectCurrentCount(), 0);
    EXPECT_EQ(f.cup->ballText->text, "0");
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.cup->Poured(), 13) << "no more than it held";
    EXPECT_EQ(f.Count("PlinkoStarted"), 1) << "later drags start nothing again";
}

TEST(PlinkoCup, TiltsItsModelToPour) {
    Board f;
    f.Activate();
    f.Drag();
    f.tw.Advance(0.6f);
    const glm::vec3 tilt = glm::degrees(glm::eulerAngles(f.cup->cup->LocalRotation()));
    EXPECT_NEAR(tilt.z, game::PlinkoCup::TiltAngleZ, 0.5f);
}

struct SteerCase {
    const char* name;
    float dx;     // pixels in one frame
    float localX; // the cup's local x afterwards
};

// GoogleTest finds this by its name and argument types and prints the case's name in place of its
// raw bytes.
void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << c.name;
}

class Steering : public testing::TestWithParam<SteerCase> {};

// One frame of 1/60 s at time scale 1.5, sensitivity 2: 0.05 units per pixel.
TEST_P(Steering, FollowsTheDragWithinMinusThreeAndOne) {
    const SteerCase c = GetParam();
    Board f;
    f.Activate();
    // 10 pixels give 10 * 0.05 = 0.5, while 1000 would give 50 and are held at 1, or at -3 to the
    // left.
    f.Drag(c.dx);
    EXPECT_NEAR(f.cup->GetTransform().LocalPosition().x, c.localX, 1e-4f);
    EXPECT_FLOAT_EQ(f.cup->GetTransform().LocalPosition().y, 1.0f) << "only x moves";
}

INSTANTIATE_TEST_SUITE_P(Drags, Steering,
                         testing::Values(SteerCase{"Right", 10.0f, 0.5f}, SteerCase{"Left", -10.0f, -0.5f},
                                         SteerCase{"FarRightStopsAtOne", 1000.0f, 1.0f},
                                         SteerCase{"FarLeftStopsAtMinusThree", -1000.0f, -3.0f}),
                         [](const testing::TestParamInfo<SteerCase>& info) {
                             // This becomes part of the test's name, so each must be unique and
                             // hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

TEST(PlinkoCup, AFingerThatDoesNotMoveNeitherStartsNorMovesIt) {
    Board f;
    f.Activate();
    f.Drag(0.0f);
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.Count("PlinkoStarted"), 0);
    EXPECT_FALSE(f.plinko->IsCountingDown());
    EXPECT_EQ(f.cup->Poured(), 0);
    EXPECT_FLOAT_EQ(f.cup->GetTransform().LocalPosition().x, 0.0f);
}

TEST(PlinkoCup, IgnoresDragsUntilTheBoardIsActivated) {
    Board f;
    f.Drag();
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.Count("PlinkoStarted"), 0);
    EXPECT_FLOAT_EQ(f.cup->GetTransform().LocalPosition().x, 0.0f);
}

TEST(PlinkoCup, MinigameExitStopsSteeringAndPouringAndKeepsTheRestInTheCup) {
    Board f(Settings{.boardObjects = 10});
    f.Activate();
    f.Drag();
    f.tw.Advance(0.5f); // 0.75 s of game time: one object out
    f.bus->RaiseEvent(game::GameEvent::MinigameExit);
    const int poured = f.cup->Poured();
    EXPECT_GE(poured, 1);
    // Long enough for the other nine even at normal speed (9 * 0.2 = 1.8 s), so an unchanged count
    // means that pouring has stopped.
    f.tw.Advance(2.0f);
    EXPECT_EQ(f.cup->Poured(), poured);
    EXPECT_EQ(f.cup->ballText->text, std::to_string(10 - poured));
    const float x = f.cup->GetTransform().LocalPosition().x;
    // The first drag left the cup at 20 * 0.05 = 1, the right bound. This one goes left, where
    // there is room, so an unmoved cup shows that steering is off and not that a bound held it.
    f.Drag(-40.0f);
    EXPECT_FALSE(f.cup->MoveEnabled());
    EXPECT_FLOAT_EQ(f.cup->GetTransform().LocalPosition().x, x);
}

TEST(PlinkoCup, TheFirstDragOfTheFirstLevelEndsTheTutorial) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        Board f(Settings{.levelIndex = level});
        f.Activate();
        f.Drag();
        // The second pass expects 0 after the first has stored 1, so each Board must start without
        // the value left by the one before.
        EXPECT_EQ(Prefs::GetInt("NewTutorialKey", 0), level == 0 ? 1 : 0);
    }
}

} // namespace
