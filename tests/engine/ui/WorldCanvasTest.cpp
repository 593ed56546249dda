// Canvases placed in the 3D world: a gate's block-health bar, enemies' health bars.
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// A gate 30 units down the track with a 200 x 40 block-health bar 4.4 units above it, drawn at
// 0.01 world units per canvas unit: the bar is 2 x 0.4 world units, its fill at 3 of 4.
struct GateBar {
    // Members initialise in declaration order, so the world comes first and each parent object is
    // made before the child that takes its transform. The world is also destroyed last, after the
    // references into it have gone out of use.
    test::TestWorld tw;
    GameObject& gate = tw.Create("Gate");
    GameObject& barObject = tw.Create("BlockBar", &gate.GetTransform());
    Canvas& canvas = barObject.AddComponent<Canvas>();
    RectTransform& barRect = barObject.AddComponent<RectTransform>();
    Slider& slider = barObject.AddComponent<Slider>();
    GameObject& fillObject = tw.Create("Fill", &barObject.GetTransform());
    RectTransform& fill = fillObject.AddComponent<RectTransform>();

    GateBar(int screenWidth, int screenHeight) {
        tw.GetWorld().Service<Screen>().SetSize(screenWidth, screenHeight);
        gate.GetTransform().SetPosition({0, 0, 30});
        canvas.renderMode = CanvasRenderMode::WorldSpace;
        barObject.GetTransform().SetLocalPosition({0, 4.4f, 0});
        barObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
        barRect.sizeDelta = {200, 40};
        // Anchors at the two opposite corners with no extra size make the fill cover the whole
        // bar. The narrower fill the tests expect therefore comes from the slider, not from these
        // numbers.
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        fill.sizeDelta = {0, 0};
        fillObject.AddComponent<Image>().color = {1, 0, 0, 1};
        slider.fillRect = &fill;
        slider.wholeNumbers = true;
        // The maximum goes in before the value, so 3 is set against a range that already reaches
        // 4.
        slider.SetMaxValue(4);
        slider.SetValue(3);
    }
};

struct WorldLayoutCase {
    const char* name;
    int screenWidth, screenHeight;
    // Copied to matchWidthOrHeight. A world canvas has to give the same layout for 0 and 1,
    // whatever the screen's shape.
    float match;
    float gateYaw;             // degrees about y
    // The bar spans x -1 to 1, and three quarters of its 2 units is 1.5, so the fill runs from -1
    // to 0.5. A half turn about y negates x, which gives -0.5 to 1.
    float fillLeft, fillRight; // expected world x of the fill's ends
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorldLayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WorldLayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class WorldCanvasLayout : public testing::TestWithParam<WorldLayoutCase> {};

TEST_P(WorldCanvasLayout, LaysOutInCanvasUnitsAtItsTransformWhateverTheScreen) {
    const WorldLayoutCase& c = GetParam();
    GateBar s(c.screenWidth, c.screenHeight);
    // The match value and the gate's turn are set before the first step, so every layout pass in
    // the test sees them.
    s.canvas.matchWidthOrHeight = c.match;
    s.gate.GetTransform().SetEulerAngles({0, c.gateYaw, 0});
    s.tw.Step(2);

    const Transform& bar = s.barObject.GetTransform();
    EXPECT_NEAR(bar.Position().y, 4.4f, 1e-4f) << "the layout leaves a world canvas where it was put";
    EXPECT_NEAR(bar.Position().z, 30.0f, 1e-4f);
    EXPECT_NEAR(bar.LocalScale().x, 0.01f, 1e-6f);

    const auto corners = s.fill.ScreenCorners(); // world x, y for a world-space canvas
    // Corners 0 and 2 are diagonal opposites. The turned gate swaps which of them has the smaller
    // x, so the ends are sorted before they are compared.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    EXPECT_NEAR(left, c.fillLeft, 1e-4f);
    EXPECT_NEAR(right, c.fillRight, 1e-4f);
    // A height of 40 canvas units at 0.01 is 0.4 world units, half of it on each side of y 4.4.
    EXPECT_NEAR(std::min(corners[0].y, corners[2].y), 4.2f, 1e-4f);
    EXPECT_NEAR(std::max(corners[0].y, corners[2].y), 4.6f, 1e-4f);

    // The renderer gets the fill in world space, and nothing of it over the screen.
    const UiService& ui = s.tw.GetWorld().Service<UiService>();
    EXPECT_TRUE(ui.Elements().empty());
    // This must be a fatal check, because the next line indexes the first element.
    ASSERT_EQ(ui.WorldElements().size(), 1u);
    const UiElement& e = ui.WorldElements()[0];
    // For a world canvas toScreen yields world coordinates, despite its name. The 1 in w lets the
    // matrix's translation apply, so the unturned fill's centre lands at x -0.25 and at the gate's
    // depth of 30.
    const glm::vec4 centre = e.toScreen * glm::vec4(e.rect.Center(), 0, 1);
    EXPECT_NEAR(centre.x, (c.fillLeft + c.fillRight) * 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, 30.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldCanvasLayout,
    testing::Values(WorldLayoutCase{"ReferenceScreen", 540, 960, 0, 0, -1.0f, 0.5f},
                    WorldLayoutCase{"TallPhone", 1080, 2400, 0, 0, -1.0f, 0.5f},
                    WorldLayoutCase{"WideScreenMatchingHeight", 960, 480, 1, 0, -1.0f, 0.5f},
                    // Turned to face back down the track: the fill grows from world +x.
                    WorldLayoutCase{"GateTurnedAround", 540, 960, 0, 180, -0.5f, 1.0f}),
    [](const testing::TestParamInfo<WorldLayoutCase>& info) { return std::string(info.param.name); });

TEST(WorldCanvasLayout, WithoutARectTransformItIsTheReferenceSize) {
    test::TestWorld tw;
    GameObject& root = tw.Create("Label");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.referenceWidth = 300;
    canvas.referenceHeight = 100;
    // A child stretched to its parent with no extra size has exactly the canvas's own size, so its
    // rect reveals what the canvas fell back to.
    GameObject& child = tw.Create("Stretched", &root.GetTransform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    tw.Step();
    EXPECT_EQ(rt.Rect().size, glm::vec2(300, 100));
    EXPECT_EQ(root.GetTransform().Position(), glm::vec3(0)) << "not moved to the screen's centre";
}

// A world canvas whose world coordinates happen to be screen pixels, with a button over the whole
// screen, drawn above a screen-space button in the middle.
struct WorldButtonScene {
    test::TestWorld tw;
    GameObject& screenCanvas = tw.Create("Hud");
    GameObject& screenButtonObject = tw.Create("Play", &screenCanvas.GetTransform());
    Button& screenButton = screenButtonObject.AddComponent<Button>();
    GameObject& worldCanvas = tw.Create("Sign");
    GameObject& worldButtonObject = tw.Create("SignButton", &worldCanvas.GetTransform());
    Button& worldButton = worldButtonObject.AddComponent<Button>();
    int screenClicks = 0, worldClicks = 0;
    // Both handlers capture this, so the scene object must not be copied or moved while they are
    // connected. The counters are declared earlier and are already zero by then.
    SignalConnection a = screenButton.OnClick().Connect([this] { ++screenClicks; });
    SignalConnection b = worldButton.OnClick().Connect([this] { ++worldClicks; });

    WorldButtonScene() {
        screenCanvas.AddComponent<Canvas>();
        screenButtonObject.AddComponent<RectTransform>().sizeDelta = {100, 100};
        screenButtonObject.AddComponent<Image>();
        auto& canvas = worldCanvas.AddComponent<Canvas>();
        canvas.renderMode = CanvasRenderMode::WorldSpace;
        // The high order puts the sign in front of the other canvas, so sorting cannot be the
        // reason the screen button wins.
        canvas.sortingOrder = 100;
        worldCanvas.AddComponent<RectTransform>().sizeDelta = {540, 960};
        // A 540 by 960 rect centred here covers x 0 to 540 and y 0 to 960, the same numbers as the
        // screen's pixels.
        worldCanvas.GetTransform().SetPosition({270, 480, 0});
        auto& rt = worldButtonObject.AddComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
        worldButtonObject.AddComponent<Image>();
        // One step is run here so that the layout exists before a test asks what lies under a
        // point.
        tw.Step();
    }
};

TEST(WorldCanvasInput, TakesNoTouchesAndLetsTheScreenButtonBelowClick) {
    WorldButtonScene s;
    UiService& ui = s.tw.GetWorld().Service<UiService>();
    // The corner lies over the sign's button alone, while the centre lies over both buttons. The
    // first shows that the sign is ignored, the second that it does not block what is beneath it.
    const glm::vec2 centre{270, 480}, corner{20, 20};
    EXPECT_EQ(ui.ButtonAt(corner), nullptr);
    EXPECT_FALSE(ui.IsOverInterface(corner));
    EXPECT_EQ(ui.ButtonAt(centre), &s.screenButton);

    ui.PointerDown(0, corner);
    ui.PointerUp(0, corner);
    ui.PointerDown(0, centre);
    ui.PointerUp(0, centre);
    EXPECT_EQ(s.worldClicks, 0);
    EXPECT_EQ(s.screenClicks, 1);
}

TEST(WorldCanvasInput, FingersOverItAreNotOverTheInterface) {
    WorldButtonScene s;
    // With the screen button gone, the sign's button is the only one left at the centre, so a
    // point reported as over the interface could only come from the world canvas.
    s.screenButtonObject.SetActive(false);
    const TouchInput& input = s.tw.GetWorld().Service<TouchInput>();
    EXPECT_FALSE(input.IsPointOverGui({270, 480}));
    s.tw.Touch().Tap({270, 480});
    EXPECT_EQ(s.worldClicks, 0);
}

} // namespace
