#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct LayoutCase {
    const char* name;
    int screenW, screenH;
    float match;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 lowerLeft, upperRight; // expected, screen pixels
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheBoxOnScreen) {
    const LayoutCase& c = GetParam();
    uitest::UiScene scene(c.screenW, c.screenH);
    scene.canvas.matchWidthOrHeight = c.match;
    RectTransform& rt = scene.Box("Box", c.size, c.position);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    scene.Ui().Step();

    const auto corners = rt.ScreenCorners();
    EXPECT_NEAR(corners[0].x, c.lowerLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.lowerLeft.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.upperRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.upperRight.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    testing::Values(
        // Centred 100 x 100 at the reference size.
        LayoutCase{"CentredAtReference",
                   540,
                   960,
                   0,
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {100, 100},
                   {220, 430},
                   {320, 530}},
        // Twice the reference: everything doubles.
        LayoutCase{"DoubleReference",
                   1080,
                   1920,
                   0,
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {10, 0},
                   {100, 100},
                   {460, 860},
                   {660, 1060}},
        // Pinned to the top-left corner with a top-left pivot, inset by (20, -30).
        LayoutCase{"TopLeftPinned",
                   540,
                   960,
                   0,
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {20, -30},
                   {100, 50},
                   {20, 880},
                   {120, 930}},
        // A taller phone matching width: the canvas is 540 x 1200 units, the top bar stays at the top.
        LayoutCase{"TallPhoneTopBar",
                   1080,
                   2400,
                   0,
                   {0, 1},
                   {1, 1},
                   {.5f, 1},
                   {0, 0},
                   {0, 100},
                   {0, 2200},
                   {1080, 2400}},
        // Full stretch with 10-unit margins on a wide screen matching height (scale 0.5).
        LayoutCase{"WideStretchedWithMargins",
                   960,
                   480,
                   1,
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {0, 0},
                   {-20, -20},
                   {5, 5},
                   {955, 475}},
        // Bottom-right pivot at the bottom-right anchor.
        LayoutCase{
            "BottomRightPivot", 540, 960, 0, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 40}, {480, 0}, {540, 40}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(RectLayoutNested, ChildrenFollowTheirParentsBoxScaleAndRotation) {
    uitest::UiScene scene;
    RectTransform& panel = scene.Box("Panel", {200, 100}, {0, 0});
    RectTransform& child = scene.Box("Child", {0, 0}, {0, 0}, &panel.GetTransform());
    child.anchorMin = {0, 0};
    child.anchorMax = {0.5f, 1};
    panel.GetTransform().SetLocalScale({2, 2, 1});
    scene.Ui().Step();
    auto c = child.ScreenCorners();
    EXPECT_NEAR(c[0].x, 270 - 200, 1e-3f);
    EXPECT_NEAR(c[2].x, 270, 1e-3f);
    EXPECT_NEAR(c[2].y, 480 + 100, 1e-3f);

    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    scene.Ui().Step();
    c = child.ScreenCorners();
    // Rotated a quarter turn counter-clockwise about the panel's centre: the left half now lies below.
    EXPECT_NEAR(c[0].y, 480 - 200, 1e-2f);
    EXPECT_NEAR(c[0].x, 270 + 100, 1e-2f);
}

TEST(RectLayoutNested, MovingTheTransformMovesTheBoxAndSticks) {
    uitest::UiScene scene;
    RectTransform& block = scene.Box("UpgradeBlock", {100, 100}, {0, 0});
    block.anchorMin = block.anchorMax = {0.5f, 0.0f};
    scene.Ui().Step();
    const float y0 = block.GetTransform().LocalPosition().y;
    // What a tween of local y does: the next layouts keep the move.
    block.GetTransform().SetLocalPosition(block.GetTransform().LocalPosition() + glm::vec3(0, -1000, 0));
    scene.Ui().Step(2);
    EXPECT_FLOAT_EQ(block.anchoredPosition.y, -1000.0f);
    EXPECT_FLOAT_EQ(block.GetTransform().LocalPosition().y, y0 - 1000.0f);
}

} // namespace
