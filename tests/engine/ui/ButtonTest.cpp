/*
 * Checks when a press and release become a click, using a counter connected to the button's
 * signal. ButtonScene centres a 100 x 100 button on a 540 x 960 screen. The tests send pointers
 * straight to UiService, then fingers through TouchInput with a world step after each event, and
 * last click the button by object name.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ButtonScene : uitest::UiScene {
    Image& image = ImageBox("Play", {100, 100});
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    // Declared after the button it connects to, since members initialise in order. The callback
    // captures this, so a ButtonScene must stay where it was built.
    SignalConnection connection = button.OnClick().Connect([this] { ++clicks; });
    const glm::vec2 on{270, 480};
    const glm::vec2 off{20, 20};
};

TEST(Button, ClicksOnReleaseOverTheSameButton) {
    ButtonScene s;
    s.Service().PointerDown(0, s.on);
    EXPECT_EQ(s.clicks, 0) << "nothing on the way down";
    EXPECT_TRUE(s.button.IsPressed());
    EXPECT_EQ(s.image.tint, s.button.pressedColor);
    s.Service().PointerUp(0, s.on);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.image.tint, s.button.normalColor);

    s.Service().PointerDown(0, s.on);
    s.Service().PointerUp(0, s.off);
    EXPECT_EQ(s.clicks, 1) << "released elsewhere: no click";

    s.Service().PointerDown(0, s.off);
    s.Service().PointerUp(0, s.on);
    EXPECT_EQ(s.clicks, 1) << "pressed elsewhere: no click";
}

TEST(Button, ALabelChildPassesTheTouchToItsButton) {
    ButtonScene s;
    GameObject& label = s.Ui().Create("Label", &s.image.GetTransform());
    label.AddComponent<RectTransform>();
    label.AddComponent<Image>(); // a raycast target drawn over the button
    s.Service().PointerDown(1, s.on);
    s.Service().PointerUp(1, s.on);
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, NotInteractableOrCoveredDoesNotClick) {
    ButtonScene s;
    s.button.SetInteractable(false);
    EXPECT_EQ(s.image.tint, s.button.disabledColor);
    s.Service().PointerDown(0, s.on);
    s.Service().PointerUp(0, s.on);
    EXPECT_FALSE(s.button.Click());
    EXPECT_EQ(s.clicks, 0);

    s.button.SetInteractable(true);
    s.ImageBox("Blocker", {500, 500}); // drawn later, on top
    s.Service().PointerDown(0, s.on);
    s.Service().PointerUp(0, s.on);
    EXPECT_EQ(s.clicks, 0);
}

// The press lands while the button is active and interactable, and both change before the release,
// so having been pressed is not enough for a click.
TEST(Button, DisabledWhileHeldDoesNotClick) {
    ButtonScene s;
    s.Service().PointerDown(0, s.on);
    s.button.GetGameObject().SetActive(false);
    s.button.GetGameObject().SetActive(true);
    s.button.SetInteractable(false);
    s.Service().PointerUp(0, s.on);
    EXPECT_EQ(s.clicks, 0);
}

} // namespace

#include "engine/input/TouchInput.h"

namespace {

TEST(Button, FingersFromInputClickAndCountAsOverTheInterface) {
    ButtonScene s;
    TouchInput& input = s.Ui().GetWorld().Service<TouchInput>();
    // Input positions are top-left based; the button sits in the middle of the screen.
    EXPECT_TRUE(input.IsPointOverGui({270, 480}));
    EXPECT_FALSE(input.IsPointOverGui({270, 100}));

    // Measured from the top, so 470 is 960 - 470 = 490 from the bottom, inside the button's 430 to
    // 530.
    input.FingerDown(0, {270, 470});
    s.Ui().Step();
    EXPECT_EQ(s.clicks, 0);
    ASSERT_NE(input.FindFinger(0), nullptr);
    EXPECT_TRUE(input.FindFinger(0)->startedOverGui);
    input.FingerUp(0);
    s.Ui().Step();
    EXPECT_EQ(s.clicks, 1);
}

} // namespace

#include "tests/support/UiDriver.h"

namespace {

TEST(UiDriver, ClicksAButtonByNameUnlessItIsCovered) {
    ButtonScene s;
    World& world = s.Ui().GetWorld();
    EXPECT_TRUE(test::ClickButton(world, "Play"));
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FALSE(test::ClickButton(world, "Nope"));
    // As large as the whole screen and made after the button, so it covers it: the driver reports
    // false and the count stays at 1.
    s.ImageBox("Overlay", {540, 960});
    EXPECT_FALSE(test::ClickButton(world, "Play"));
    EXPECT_EQ(s.clicks, 1);
}

} // namespace
