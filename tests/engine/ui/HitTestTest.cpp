/*
 * Asks UiService which graphic lies under a screen point, with boxes centred at (270, 480). Tree
 * order, the raycast flag, enabled and active state, rotation, scale and canvas sorting order each
 * get to change the answer.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UiHitTest, TopmostRaycastTargetUnderThePointWins) {
    uitest::UiScene scene;
    Image& back = scene.ImageBox("Back", {400, 400});
    Image& front = scene.ImageBox("Front", {100, 100}, {0, 0}, &back.GetTransform());
    Image& label = scene.ImageBox("Label", {100, 100});
    // Made last and over the same spot as Front, so it would win if it took raycasts.
    label.raycastTarget = false;
    scene.Ui().Step();

    UiService& ui = scene.Service();
    EXPECT_EQ(ui.HitTest({270, 480}), &front) << "a child draws over its parent";
    // 150 right of centre is past Front's half width of 50 but within Back's 200.
    EXPECT_EQ(ui.HitTest({270 + 150, 480}), &back);
    EXPECT_EQ(ui.HitTest({10, 10}), nullptr);
    EXPECT_FALSE(ui.IsOverInterface({10, 10}));

    front.SetEnabled(false);
    EXPECT_EQ(ui.HitTest({270, 480}), &back) << "disabled graphics are ignored";
    back.GetGameObject().SetActive(false);
    EXPECT_EQ(ui.HitTest({270, 480}), nullptr) << "inactive objects are ignored, children too";
}

TEST(UiHitTest, FollowsRotationAndScale) {
    uitest::UiScene scene;
    Image& bar = scene.ImageBox("Bar", {200, 20});
    scene.Ui().Step();
    UiService& ui = scene.Service();
    EXPECT_EQ(ui.HitTest({270 + 90, 480}), &bar);
    EXPECT_EQ(ui.HitTest({270, 480 + 90}), nullptr);

    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(ui.HitTest({270 + 90, 480}), nullptr);
    EXPECT_EQ(ui.HitTest({270, 480 + 90}), &bar);

    // Scale acts along the bar's own x axis, now vertical: the half length drops from 100 to 50,
    // so 90 misses and 45 hits.
    bar.GetTransform().SetLocalScale({0.5f, 1, 1});
    EXPECT_EQ(ui.HitTest({270, 480 + 90}), nullptr);
    EXPECT_EQ(ui.HitTest({270, 480 + 45}), &bar);
}

TEST(UiHitTest, HigherSortingOrderCanvasIsHitFirst) {
    uitest::UiScene scene;
    Image& below = scene.ImageBox("Below", {100, 100});
    GameObject& overlay = scene.Ui().Create("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    Image& above = scene.ImageBox("Above", {100, 100}, {0, 0}, &overlay.GetTransform());
    scene.canvas.sortingOrder = 1;
    EXPECT_EQ(scene.Service().HitTest({270, 480}), &above);
    // Above was made later, so Below can win only through its canvas's order, 9 against 5.
    scene.canvas.sortingOrder = 9;
    EXPECT_EQ(scene.Service().HitTest({270, 480}), &below);
}

} // namespace
