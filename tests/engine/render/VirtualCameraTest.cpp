// The highest-priority live virtual camera drives the main camera, blending on a change.
#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A main camera and two virtual cameras of equal priority, 10 units apart on x, so the main
// camera's x tells which one drives it or how far a blend has come. Members are built in
// declaration order: tw must come first because the others are created in it, and run follows
// start so that it is the one enabled last.
struct CameraRig {
    test::TestWorld tw;
    Camera& camera = tw.Add<Camera>("Main Camera");
    VirtualCamera& start = MakeVcam("Start", {0, 0, 0}, 10);
    VirtualCamera& run = MakeVcam("Run", {10, 0, 0}, 10);

    VirtualCamera& MakeVcam(const char* name, glm::vec3 at, int priority) {
        GameObject& go = tw.Create(name);
        go.GetTransform().SetPosition(at);
        auto& v = go.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.blendTime = 1.0f;
        return v;
    }
    float X() { return camera.GetTransform().Position().x; }
};

TEST(VirtualCamera, HighestPriorityWinsAndTheLastEnabledBreaksTies) {
    CameraRig rig;
    rig.tw.Step();
    EXPECT_FLOAT_EQ(rig.X(), 10.0f) << "equal priorities: the one enabled last";

    rig.start.priority = 20;
    // Outlasts the 1 s blend, so the camera has arrived when x is read.
    rig.tw.Advance(1.1f);
    EXPECT_FLOAT_EQ(rig.X(), 0.0f);

    rig.start.GetGameObject().SetActive(false);
    rig.tw.Advance(1.1f);
    EXPECT_FLOAT_EQ(rig.X(), 10.0f) << "an inactive virtual camera does not count";
}

TEST(VirtualCamera, FirstCameraCutsThenChangesBlendOverTheBlendTime) {
    CameraRig rig;
    // Switched off before the first frame, which leaves start as the sole candidate.
    rig.run.GetGameObject().SetActive(false);
    rig.tw.Step();
    EXPECT_FLOAT_EQ(rig.X(), 0.0f) << "nothing to blend from: cut";

    rig.run.GetGameObject().SetActive(true);
    rig.tw.Step(30); // half of the 1 s blend; the ease is symmetric, so half way
    EXPECT_NEAR(rig.X(), 5.0f, 0.3f);
    EXPECT_TRUE(rig.tw.GetWorld().Service<CameraDirector>().IsBlending());
    rig.tw.Step(31);
    EXPECT_FLOAT_EQ(rig.X(), 10.0f);
    EXPECT_FALSE(rig.tw.GetWorld().Service<CameraDirector>().IsBlending());
}

TEST(VirtualCamera, FollowsAndLooksAtTargetsWithOffsets) {
    CameraRig rig;
    GameObject& player = rig.tw.Create("Player");
    rig.run.follow = &player.GetTransform();
    rig.run.followOffset = {0, 5, -10};
    rig.run.lookAt = &player.GetTransform();
    rig.run.blendTime = 0.0f;
    rig.tw.Step();
    player.GetTransform().SetPosition({0, 0, 50});
    rig.tw.Step();

    const Transform& ct = rig.camera.GetTransform();
    // The offset is added to the player's position: 50 - 10 gives z 40, and 0 + 5 gives y 5.
    EXPECT_NEAR(ct.Position().z, 40.0f, 1e-4f);
    EXPECT_NEAR(ct.Position().y, 5.0f, 1e-4f);
    // From the camera at (0, 5, 40) to the player at (0, 0, 50). A dot product of 1 between unit
    // vectors means they point the same way.
    const glm::vec3 toPlayer = glm::normalize(glm::vec3(0, -5, 10));
    EXPECT_NEAR(glm::dot(ct.Forward(), toPlayer), 1.0f, 1e-4f);
}

} // namespace
