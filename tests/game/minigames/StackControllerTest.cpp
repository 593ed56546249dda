// The stacking run: pieces placed one spacing past the end of their chain, the punch wave from the
// tail back to the model, removing pieces (alone or with the rest of the chain), the snake-like lag
// of the chains behind the steered model, and the shipped scene that opens with both chains built.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "game/core/Core.h"
#include "game/minigames/StackController.h"
#include "game/minigames/StackPickup.h"
#include "game/minigames/StackStarter.h"
#include "game/services/Services.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using game::StackController;

namespace {

// Piece(n) is valid for n from 1 to this count. A case that needs a seventh piece must raise it,
// because Piece() doesn't check its argument.
constexpr int Pieces = 6;

struct Stack {
    test::TestWorld tw;
    StackController* run = nullptr;
    Transform* model = nullptr;
    std::vector<Transform*> pieces;

    Stack() {
        gametest::AddCoreAssets(tw);
        std::string children = R"({"name": "Haptics", "components": [{"type": "HapticManager"}]},
            {"name": "Runner", "transform": {"position": [0, 0, 10]}, "components": [
              {"type": "StackController", "playerModel": "Runner/Model", "frontStackOffset": 1.5,
               "backStackOffset": 1.25, "maxXPos": 3, "minXPos": -2, "forwardSpeed": 2, "sensitivity": 10,
               "waveFrequency": 0.1, "wavePunchScale": 0.5}],
             "children": [{"name": "Model", "transform": {"position": [0, 0.5, 0]}}]})";
        // Each piece starts as a root object, away from the runner. A test can therefore tell a
        // collected piece by its parent: the runner while it is in a chain, null before and after.
        for (int i = 1; i <= Pieces; ++i)
            children += R"(, {"name": "Piece)" + std::to_string(i) + R"(", "transform": {"position": [9, 0, 40]}})";
        gametest::LoadGame(tw, children);
        tw.Step();
        // Pieces are stored in the order the roots are listed and the number in the name is never
        // parsed, so Piece(n) relies on the scene keeping the order in which they were written.
        for (GameObject* go : tw.GetScene().RootObjects()) {
            if (StackController* c = go->GetComponent<StackController>()) run = c;
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a prefix test.
            if (go->GetName().rfind("Piece", 0) == 0) pieces.push_back(&go->GetTransform());
        }
        model = run ? run->playerModel.Get() : nullptr;
    }
    Transform& Piece(int n) { return *pieces[static_cast<size_t>(n - 1)]; }
    /// Collects pieces from..to into the front chain and lets their waves end.
    void CollectFront(int from, int to) {
        // One second is enough for each wave here: with five pieces the last punch starts after 5
        // x 0.1 = 0.5 s. Without the wait, punches of an earlier wave would be counted with those
        // of the next one.
        for (int n = from; n <= to; ++n) {
            run->CollectFrontStack(Piece(n));
            tw.Advance(1.0f);
        }
    }
};

} // namespace

TEST(StackController, TheFifthPieceGoesFiveSpacingsAheadAndPunchesRunFromItBackToPieceOne) {
    Stack f;
    ASSERT_NE(f.run, nullptr);
    f.CollectFront(1, 4);
    // The model itself is entry 0 of the chain, so four pieces give a size of five, and an empty
    // chain has size one.
    ASSERT_EQ(f.run->FrontStack().size(), 5u);
    const int before = f.run->PunchCount();

    f.run->CollectFrontStack(f.Piece(5));
    Transform& fifth = f.Piece(5);
    EXPECT_EQ(fifth.Parent(), &f.run->GetTransform());
    // The offset is measured from the model's local position, so the piece also takes the model's
    // height of 0.5.
    EXPECT_EQ(fifth.LocalPosition(), f.model->LocalPosition() + glm::vec3(0.0f, 0.0f, 5 * 1.5f));
    EXPECT_FLOAT_EQ(f.run->CurrentFrontStackOffset(), 7.5f);

    std::vector<Transform*> order;
    std::vector<double> times;
    const double start = Time::GameTime();
    // 120 frames are two seconds, far more than the 0.5 s the wave needs, so a sixth punch, on the
    // model for example, would show up too.
    for (int frame = 0; frame < 120; ++frame) {
        // The controller shows only the latest punched piece, so the count is compared around
        // every single frame. Punches are about six frames apart, which leaves no two in the same
        // frame.
        const int seen = f.run->PunchCount();
        f.tw.Step();
        if (f.run->PunchCount() != seen) {
            order.push_back(f.run->LastPunched());
            times.push_back(Time::GameTime() - start);
        }
    }
    // The count is a running total that already holds the punches of the first four pieces, hence
    // the difference.
    EXPECT_EQ(f.run->PunchCount() - before, 5);
    EXPECT_EQ(order, (std::vector<Transform*>{&f.Piece(5), &f.Piece(4), &f.Piece(3), &f.Piece(2), &f.Piece(1)}));
    // Punches fall due at 0.1, 0.2 and so on up to 0.5 s but can start only on a frame. The slack
    // of 0.02 s is a little more than one frame of 1/60 s.
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], 0.1 * static_cast<double>(i + 1), 0.02) << "punch " << i;
    // Every punch lands back on the piece's own scale, and the model is never punched.
    for (int n = 1; n <= 5; ++n)
        EXPECT_NEAR(f.Piece(n).LocalScale().x, 1.0f, 1e-4f) << "piece " << n;
    EXPECT_EQ(f.model->LocalScale(), glm::vec3(1.0f));
}

TEST(StackController, APunchIsVisibleWhileItRunsAndAPunchedAgainPieceDoesNotGrow) {
    Stack f;
    f.run->CollectFrontStack(f.Piece(1));
    f.tw.Advance(0.15f); // the first punch has begun
    EXPECT_NE(f.Piece(1).LocalScale().x, 1.0f);
    // This wave reaches piece 2 after 0.1 s and piece 1 after 0.2 s, so piece 1 is punched a
    // second time within the 0.25 s below. If a punch took the scale of the moment as its resting
    // scale, piece 1 would not come back to 1.
    f.run->CollectFrontStack(f.Piece(2));
    f.tw.Advance(0.25f);
    f.run->CollectFrontStack(f.Piece(3));
    f.tw.Advance(2.0f);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(f.Piece(n).LocalScale().x, 1.0f, 1e-4f) << "piece " << n;
}

TEST(StackController, TheBackChainGrowsBackwardAndAPieceIsCollectedOnce) {
    Stack f;
    f.run->CollectBackStack(f.Piece(1));
    f.run->CollectBackStack(f.Piece(2));
    // Two pieces at a spacing of 1.25 give 2.5, and the back chain counts it as negative z.
    EXPECT_EQ(f.Piece(2).LocalPosition(), f.model->LocalPosition() + glm::vec3(0.0f, 0.0f, -2.5f));
    EXPECT_FLOAT_EQ(f.run->CurrentBackStackOffset(), -2.5f);

    // None of these three calls may change anything: piece 1 is already in this chain, piece 2 is
    // in the other one, and the model heads both.
    f.run->CollectBackStack(f.Piece(1));
    f.run->CollectFrontStack(f.Piece(2));
    f.run->CollectFrontStack(*f.model);
    EXPECT_EQ(f.run->BackStack().size(), 3u);
    EXPECT_EQ(f.run->FrontStack().size(), 1u);
    EXPECT_FLOAT_EQ(f.run->CurrentBackStackOffset(), -2.5f);
}

TEST(StackController, RemovingPieceTwoOfFiveWithTheRestTakesFourPiecesAndFourSpacings) {
    Stack f;
    f.CollectFront(1, 5);
    ASSERT_FLOAT_EQ(f.run->CurrentFrontStackOffset(), 7.5f);
    // The world position is kept, because the local one changes its meaning when the piece loses
    // its parent.
    const glm::vec3 wasAt = f.Piece(3).Position();

    // The flag takes everything behind piece 2 as well, so pieces 2 to 5 go and the offset drops
    // by 4 x 1.5, from 7.5 to 1.5.
    f.run->RemoveFromFrontStack(f.Piece(2), true);
    ASSERT_EQ(f.run->FrontStack().size(), 2u);
    EXPECT_EQ(f.run->FrontStack()[1].Get(), &f.Piece(1));
    EXPECT_FLOAT_EQ(f.run->CurrentFrontStackOffset(), 1.5f);
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(f.Piece(n).Parent(), nullptr) << "piece " << n;
    EXPECT_EQ(f.Piece(3).Position(), wasAt) << "a detached piece stays where it was";
    EXPECT_EQ(f.Piece(1).Parent(), &f.run->GetTransform());

    // The next piece joins right after the pieces that are left.
    f.run->CollectFrontStack(f.Piece(6));
    // The offset left after the removal is 1.5, and one more spacing makes 3.0. An offset that had
    // not shrunk would put the piece at 9.0.
    EXPECT_EQ(f.Piece(6).LocalPosition(), f.model->LocalPosition() + glm::vec3(0.0f, 0.0f, 3.0f));
}

TEST(StackController, RemovingOnePieceLeavesTheOthersAndTheModelOrAStrangerIsNeverRemoved) {
    Stack f;
    for (int n = 1; n <= 3; ++n) f.run->CollectBackStack(f.Piece(n));
    f.run->RemoveFromBackStack(f.Piece(2), false);
    ASSERT_EQ(f.run->BackStack().size(), 3u);
    EXPECT_EQ(f.run->BackStack()[2].Get(), &f.Piece(3));
    // Three pieces reached -3.75, and removing one gives a spacing of 1.25 back.
    EXPECT_FLOAT_EQ(f.run->CurrentBackStackOffset(), -2.5f);
    EXPECT_EQ(f.Piece(2).Parent(), nullptr);

    // Both values of the flag are tried, since a removal that also takes the rest could empty a
    // whole chain if it began at the model or at a piece it had not found. Piece 1 is in the back
    // chain but is asked of the front one.
    for (bool killRemaining : {false, true}) {
        f.run->RemoveFromBackStack(*f.model, killRemaining);
        f.run->RemoveFromBackStack(f.Piece(5), killRemaining);
        f.run->RemoveFromFrontStack(f.Piece(1), killRemaining);
    }
    EXPECT_EQ(f.run->BackStack().size(), 3u);
    EXPECT_EQ(f.run->BackStack()[0].Get(), f.model);
    EXPECT_FLOAT_EQ(f.run->CurrentBackStackOffset(), -2.5f);
    EXPECT_EQ(f.model->Parent(), &f.run->GetTransform());
}

// One physics step by hand: the model covers 7.5 x 0.02 of the way to the target, and piece i then
// covers (2^(i/10) + 14) x 0.02 of the way to the x of piece i - 1, in chain order.
TEST(StackController, EachPieceFollowsThePieceAheadOfItWithALag) {
    Stack f;
    f.run->CollectFrontStack(f.Piece(1));
    f.run->CollectFrontStack(f.Piece(2));
    f.run->CollectBackStack(f.Piece(3));
    f.run->SetScreenDelta({100.0f, 0.0f});
    // Called directly instead of through a frame, so that exactly one step of following is applied
    // and the result can be worked out by hand.
    f.run->ControlStacks();
    EXPECT_FLOAT_EQ(f.run->TargetPosition().x, 1.0f);
    const float head = 0.15f;
    // With head at 0.15 this is 0.15 x 15.072 x 0.02, about 0.0452, and piece 2 then gets 0.0452 x
    // 15.149 x 0.02, about 0.0137. Each value uses the new x of the piece ahead, so updating the
    // chain in another order would give other numbers.
    const float one = head * (std::pow(2.0f, 0.1f) + 14.0f) * 0.02f;
    const float two = one * (std::pow(2.0f, 0.2f) + 14.0f) * 0.02f;
    EXPECT_NEAR(f.model->LocalPosition().x, head, 1e-5f);
    EXPECT_NEAR(f.model->LocalPosition().y, 0.5f, 1e-5f) << "the target keeps the model's own height";
    EXPECT_NEAR(f.Piece(1).LocalPosition().x, one, 1e-5f);
    EXPECT_NEAR(f.Piece(2).LocalPosition().x, two, 1e-5f);
    // Piece 3 is the first of the back chain, so its index is 1 again and it moves exactly as far
    // as piece 1.
    EXPECT_NEAR(f.Piece(3).LocalPosition().x, one, 1e-5f);
    EXPECT_FLOAT_EQ(f.Piece(2).LocalPosition().z, 3.0f);
}

TEST(StackController, ADragPastTheLimitsStopsTheTargetAtThemOnceTheRunHasStarted) {
    Stack f;
    f.tw.Touch().Drag({270.0f, 600.0f}, {520.0f, 600.0f}, 10);
    EXPECT_FLOAT_EQ(f.run->TargetPosition().x, 0.0f) << "nothing steers before GameStart";
    EXPECT_FALSE(f.run->IsRunning());

    game::GameManager::Instance()->StartGame();
    EXPECT_TRUE(f.run->IsRunning());
    for (int i = 0; i < 4; ++i) f.tw.Touch().Drag({20.0f, 600.0f}, {520.0f, 600.0f}, 10);
    EXPECT_FLOAT_EQ(f.run->TargetPosition().x, 3.0f);
    // The model covers 15 percent of the remaining way per physics step. After the 50 steps of a
    // second less than a thousandth of the way is left, which fits the tolerance of 0.01.
    f.tw.Advance(1.0f);
    EXPECT_NEAR(f.model->LocalPosition().x, 3.0f, 1e-2f);
    for (int i = 0; i < 4; ++i) f.tw.Touch().Drag({520.0f, 600.0f}, {20.0f, 600.0f}, 10);
    EXPECT_FLOAT_EQ(f.run->TargetPosition().x, -2.0f);

    // Forward: forwardSpeed / 10 units every physics step, whatever the frame rate.
    const float z = f.run->GetTransform().Position().z;
    f.tw.Advance(1.0f);
    // Dividing the distance by the 0.2 units of one step gives the number of steps. The next check
    // proves that the distance is a whole number of them, and the last allows one step more or
    // less, because frames and physics steps don't line up.
    const float steps = std::round((f.run->GetTransform().Position().z - z) / 0.2f);
    EXPECT_NEAR(f.run->GetTransform().Position().z - z, steps * 0.2f, 1e-3f);
    EXPECT_NEAR(steps, 50.0f, 1.0f);

    f.run->DisableControls();
    // Taken after the controls are off and compared exactly, so a single further step forward
    // would fail.
    const glm::vec3 at = f.run->GetTransform().Position();
    f.tw.Advance(0.5f);
    EXPECT_EQ(f.run->GetTransform().Position(), at);
}

TEST(StackController, TheShippedSceneOpensWithBothChainsAndRunsFromTheFirstTouch) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.GetWorld().LoadScene("Stack");
    tw.Step(3);
    StackController* run = FindFirstObjectOfType<StackController>();
    ASSERT_NE(run, nullptr);
    // The model counts as an entry, so this asks for at least two pieces in each chain.
    EXPECT_GE(run->FrontStack().size(), 3u);
    EXPECT_GE(run->BackStack().size(), 3u);
    for (const LogLine& line : tw.Logs().Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;

    const size_t front = run->FrontStack().size();
    const float z = run->GetTransform().Position().z;
    tw.Touch().Tap({270.0f, 700.0f});
    EXPECT_TRUE(run->IsRunning());
    // Pieces lie ahead on the track: running on collects more.
    tw.Advance(8.0f);
    EXPECT_GT(run->GetTransform().Position().z, z);
    EXPECT_GT(run->FrontStack().size() + run->BackStack().size(), front + 3);
}
