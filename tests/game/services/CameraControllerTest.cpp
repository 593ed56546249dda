// The run's cameras: the shipped rig switches virtual cameras on the run's events, the director
// blends to the one switched on, and a win lights the confetti.
#include "engine/render/CameraDirector.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/VirtualCamera.h"
#include "tests/game/services/SceneryFixture.h"

#include <gtest/gtest.h>

using game::GameEvent;
using scenerytest::Dumped;
using scenerytest::Rig;

// Drives the camera rig purely through bus events and checks which child objects are active
// afterwards. Each test raises events, steps the world and then reads the rig's state along with
// the dumped name of the active camera. The first two use the Rig fixture, while the last builds a
// small rig of its own with two camera fields left out. The order of events matters: the finish
// camera comes from reaching the finish, the confetti from the win.
TEST(CameraController, StartRunAndFinishCamerasFollowTheRunsEvents) {
    Rig r;
    EXPECT_TRUE(r.Active("Start Camera"));
    EXPECT_FALSE(r.Active("Run Camera"));
    EXPECT_FALSE(r.Active("Finish Camera"));
    EXPECT_EQ(Dumped("CameraController.active"), "Start Camera");

    r.bus->RaiseEvent(GameEvent::GameStart);
    r.tw.Step();
    EXPECT_FALSE(r.Active("Start Camera"));
    EXPECT_TRUE(r.Active("Run Camera"));
    EXPECT_EQ(Dumped("CameraController.active"), "Run Camera");
    auto& director = r.tw.GetWorld().Service<engine::CameraDirector>();
    // Checked one step after the switch, while the blend is still under way.
    EXPECT_TRUE(director.IsBlending()) << "the run camera blends in";

    r.bus->RaiseEvent(GameEvent::ReachedFinish);
    r.tw.Step();
    EXPECT_FALSE(r.Active("Run Camera"));
    EXPECT_TRUE(r.Active("Finish Camera"));
    EXPECT_EQ(Dumped("CameraController.active"), "Finish Camera");
    // Reaching the finish is not yet a win, so the confetti must stay dark until GameWon.
    EXPECT_FALSE(r.Active("Confetti"));

    r.bus->RaiseEvent(GameEvent::GameWon);
    r.tw.Step();
    EXPECT_TRUE(r.Active("Confetti"));
    EXPECT_TRUE(r.Child("Confetti/Red")->GetComponent<engine::ParticleEmitter>()->IsPlaying());
    EXPECT_EQ(Dumped("CameraController.active"), "Finish Camera");
    // A fully wired rig must go through a whole run without one warning.
    EXPECT_EQ(r.tw.Logs().Count(engine::LogLevel::Warning), 0);
}

TEST(CameraController, WinAtAnEraGateLightsConfettiAndKeepsTheRunCamera) {
    Rig r;
    // No ReachedFinish is raised here, so nothing takes over from the run camera. The events come
    // without a step between them and must still add up.
    r.bus->RaiseEvent(GameEvent::GameStart);
    r.bus->RaiseEvent(GameEvent::NextYear);
    r.bus->RaiseEvent(GameEvent::GameWon);
    r.tw.Step();
    EXPECT_TRUE(r.Active("Confetti"));
    EXPECT_TRUE(r.Active("Run Camera"));
    EXPECT_FALSE(r.Active("Finish Camera"));
    EXPECT_EQ(Dumped("CameraController.active"), "Run Camera");
}

TEST(CameraController, EmptyCameraFieldsAreNamedAndTheOthersStillSwitch) {
    engine::test::TestWorld tw;
    auto& bus = tw.Add<game::EventManager>("Bus");
    engine::GameObject* rig = tw.Instantiate(R"({"name": "Rig", "components": [
        {"type": "CameraController", "mainCam": "Run"}],
        "children": [{"name": "Run", "active": false, "components": [{"type": "VirtualCamera"}]}]})");
    ASSERT_NE(rig, nullptr);
    tw.Step();
    // Each missing camera is reported once and by its field name, so the content can be corrected
    // from the log.
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Warning, "startCam is empty"), 1);
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Warning, "finishCam is empty"), 1);
    bus.RaiseEvent(GameEvent::GameStart);
    bus.RaiseEvent(GameEvent::ReachedFinish); // the run camera goes; no finish camera to take over
    bus.RaiseEvent(GameEvent::GameWon);
    tw.Step();
    EXPECT_FALSE(rig->GetTransform().Find("Run")->GetGameObject().ActiveSelf());
    // With the run camera off and no finish camera set, no name is left to report.
    EXPECT_EQ(Dumped("CameraController.active"), "");
}
