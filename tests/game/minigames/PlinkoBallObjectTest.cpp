// The balls dying enemies drop: thrown up, they fall for 1.5 s of game time, then fly every frame to
// the in-game panel's ball counter, raise its count and go back to their pool there; they shrink to
// half size on the way.
#include "game/minigames/PlinkoBallObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/ui/InGamePanel.h"
#include "tests/game/minigames/PlinkoFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::PlinkoBallObject;
using plinkotest::Board;
using plinkotest::Settings;

namespace {

constexpr glm::vec3 HandleAt{0.0f, 6.0f, 20.0f};
// The panel manager with the main menu and the in-game panel, whose ball counter stands at HandleAt.
constexpr const char* PanelJson = R"(, {"name": "UI", "components": [{"type": "UIManager"}], "children": [
      {"name": "Main", "components": [{"type": "MainMenuPanel"}]},
      {"name": "InGame", "components": [{"type": "InGamePanel", "cupHandle": "UI/InGame/Cup",
                                         "cupCountText": "UI/InGame/Cup/Count"}],
       "children": [{"name": "Cup", "transform": {"position": [0, 6, 20]},
                     "children": [{"name": "Count", "components": [{"type": "Text"}]}]}]}]})";

game::InGamePanel& Panel(Board& f) {
    return *f.tw.GetScene().FindRoot("UI")->GetComponentInChildren<game::InGamePanel>(true);
}

struct Drop {
    Board f;
    PlinkoBallObject* ball = nullptr;
    explicit Drop(const char* more) : f(Settings{.more = more}) {
        GameObject* go = f.pools->GetFromPool(game::PoolName::PlinkoBallObject, {0, 30, 0}, 0);
        ball = go->GetComponent<PlinkoBallObject>();
        ball->ApplyExplosionForce(0.1f);
        ball->MoveToBar();
    }
};

TEST(PlinkoBallObject, FallsThenFliesToTheCounterCountsAndGoesBackToItsPool) {
    Drop d(PanelJson);
    const int shown = Panel(d.f).cupBallCount;
    const glm::vec3 target = HandleAt + PlinkoBallObject::TargetOffset; // no screen offset in these tests
    EXPECT_GT(d.ball->rb->Velocity().y, 0.0f) << "thrown up";
    d.f.tw.Advance(1.4f);
    EXPECT_FALSE(d.ball->rb->isKinematic) << "still falling";
    EXPECT_LT(d.ball->GetTransform().Position().y, 30.0f);

    bool arrived = false;
    glm::vec3 last{0.0f};
    for (int frame = 0; frame < 300 && !arrived; ++frame) {
        last = d.ball->GetTransform().Position();
        d.f.tw.Step();
        arrived = !d.ball->GetGameObject().ActiveSelf();
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(d.ball->WorldPos(), target);
    EXPECT_LT(glm::distance(last, target), 0.5f + 40.0f / 60.0f) << "it went back within reach of the target";
    EXPECT_EQ(Panel(d.f).cupBallCount, shown + 1);
    EXPECT_EQ(Panel(d.f).cupCountText->text, std::to_string(shown + 1));
    EXPECT_EQ(d.f.pools->OutCount(game::PoolName::NewBallFx), 1u);
    EXPECT_EQ(d.f.pools->OutCount(game::PoolName::PlinkoBallObject), 0u);
}

TEST(PlinkoBallObject, ShrinksToHalfItsSizeAfterOneAndAHalfRealSeconds) {
    Drop d(""); // no panel: it waits where it is
    Time::SetTimeScale(1.5f);
    d.f.tw.Advance(1.4f);
    EXPECT_EQ(d.ball->GetTransform().LocalScale(), glm::vec3(1.0f));
    d.f.tw.Advance(0.8f);
    EXPECT_NEAR(d.ball->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(d.ball->GetGameObject().ActiveSelf()) << "without a counter to reach it stays";
    EXPECT_TRUE(d.ball->IsFlying());
}

TEST(PlinkoBallObject, AReusedBallFallsAndIsFullSizeAgain) {
    Drop d(PanelJson);
    d.f.tw.Advance(4.0f);
    ASSERT_FALSE(d.ball->GetGameObject().ActiveSelf());
    GameObject* again = d.f.pools->GetFromPool(game::PoolName::PlinkoBallObject, {0, 30, 0}, 0);
    ASSERT_EQ(again, &d.ball->GetGameObject());
    EXPECT_FALSE(d.ball->rb->isKinematic);
    EXPECT_EQ(d.ball->GetTransform().LocalScale(), glm::vec3(1.0f));
    d.f.tw.Advance(0.3f);
    EXPECT_LT(d.ball->GetTransform().Position().y, 30.0f);
}

} // namespace
