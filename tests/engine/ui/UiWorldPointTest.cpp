// Things in the scene that fly to an interface element aim at the scene point the camera shows under
// it: seen through the camera, that point lands on the element, whatever the camera's pose, the
// screen's size or where the element is anchored.
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestScene.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Case {
    const char* name;
    int width, height;
    glm::vec3 cameraAt;
    glm::vec3 cameraEuler; // degrees
    glm::vec2 anchor;      // where the element is pinned, as a share of the canvas
    glm::vec2 offset;      // canvas units from there
    float distance;
};

class UiWorldPointCase : public testing::TestWithParam<Case> {};

Camera& AddCamera(test::TestWorld& tw, const glm::vec3& at, const glm::vec3& euler) {
    GameObject& go = tw.Create("Main Camera");
    go.SetTag("MainCamera");
    go.GetTransform().SetPosition(at);
    go.GetTransform().SetRotation(glm::quat(glm::radians(euler)));
    return go.AddComponent<Camera>();
}

} // namespace

TEST_P(UiWorldPointCase, ThePointSeenThroughTheCameraLandsOnTheElement) {
    const Case& c = GetParam();
    uitest::UiScene s(c.width, c.height);
    Camera& camera = AddCamera(s.tw, c.cameraAt, c.cameraEuler);
    RectTransform& handle = s.Box("Handle", {14, 8}, c.offset);
    handle.anchorMin = handle.anchorMax = c.anchor;
    s.tw.Step();

    const glm::vec2 pixel = glm::vec2(handle.GetTransform().Position());
    const std::optional<glm::vec3> point = UiWorldPoint(handle, c.distance);
    ASSERT_TRUE(point.has_value());
    const glm::vec3 seen = camera.WorldToScreenPoint(*point);
    EXPECT_NEAR(seen.x, pixel.x, 0.05f);
    EXPECT_NEAR(seen.y, pixel.y, 0.05f);
    EXPECT_NEAR(seen.z, c.distance, 1e-3f);
    // A real scene point, not the element's pixels.
    EXPECT_LT(glm::distance(*point, c.cameraAt), c.distance * 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, UiWorldPointCase,
    testing::Values(
        Case{"TopCentreFromTheFollowCamera", 540, 960, {0, 10, -12}, {30, 0, 0}, {0.5f, 1}, {-15, -96}, 6},
        Case{"TopLeftOnAWideScreen", 1280, 720, {3, 4, 50}, {10, 20, 0}, {0, 1}, {60, -40}, 6},
        Case{"ScreenCentreFarAway", 540, 960, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f}, {0, 0}, 40},
        Case{"BottomRightTurnedAndRolled", 720, 1280, {-5, 2, 8}, {-15, -60, 10}, {1, 0}, {-30, 30}, 3}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(UiWorldPoint, FollowsTheCameraFromFrameToFrame) {
    uitest::UiScene s;
    Camera& camera = AddCamera(s.tw, {0, 10, -12}, {30, 0, 0});
    RectTransform& handle = s.Box("Handle", {14, 8}, {0, 300});
    s.tw.Step();
    const glm::vec3 before = *UiWorldPoint(handle, 6.0f);
    camera.GetTransform().SetPosition({0, 10, 88});
    const glm::vec3 after = *UiWorldPoint(handle, 6.0f);
    EXPECT_NEAR(after.z - before.z, 100.0f, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST(UiWorldPoint, AnElementOfAWorldSpaceCanvasIsAlreadyInTheScene) {
    uitest::UiScene s;
    AddCamera(s.tw, {0, 10, -12}, {30, 0, 0});
    s.canvas.renderMode = CanvasRenderMode::WorldSpace;
    s.canvasObject.GetTransform().SetPosition({1, 2, 30});
    RectTransform& bar = s.Box("Bar", {100, 20});
    s.tw.Step();
    const std::optional<glm::vec3> point = UiWorldPoint(bar, 6.0f);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, bar.GetTransform().Position());
}

TEST(UiWorldPoint, WithoutACameraAScreenElementHasNoPlaceInTheScene) {
    uitest::UiScene s;
    RectTransform& handle = s.Box("Handle", {14, 8});
    s.tw.Step();
    EXPECT_FALSE(UiWorldPoint(handle, 6.0f).has_value());
}
