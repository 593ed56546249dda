/*
 * Sets slider values and reads back what the fill shows: a plain fill box is stretched through its
 * right anchor, while a Filled image keeps its box and takes the share as its fill amount. The
 * last test leaves the slider out and measures the triangles built for a filled image.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct SliderScene : uitest::UiScene {
    RectTransform& bar = Box("Bar", {200, 20});
    Slider& slider = bar.GetGameObject().AddComponent<Slider>();
    RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &bar.GetTransform());
    SliderScene() {
        // With zero size and anchors on the bar's corners, a full fill is exactly the bar, so its
        // width reads directly as a share of 200.
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        slider.fillRect = &fill;
        slider.minValue = 0;
        slider.maxValue = 16;
    }
};

TEST(Slider, ClampsTheValueAndStretchesTheFill) {
    SliderScene s;
    float notified = -1;
    auto c = s.slider.OnValueChanged().Connect([&](float v) { notified = v; });
    s.slider.SetValue(4);
    EXPECT_FLOAT_EQ(s.slider.NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(notified, 4);
    s.Ui().Step();
    const auto corners = s.fill.ScreenCorners();
    // 4 of 16 is a quarter, and a quarter of the 200 wide bar is 50.
    EXPECT_NEAR(corners[2].x - corners[0].x, 50.0f, 1e-3f);

    s.slider.SetValue(40);
    EXPECT_FLOAT_EQ(s.slider.Value(), 16);
    s.slider.SetValue(-3);
    EXPECT_FLOAT_EQ(s.slider.Value(), 0);

    s.slider.SetValue(8);
    s.slider.SetMaxValue(32); // a new level's threshold: the fill shrinks, the value stays
    EXPECT_FLOAT_EQ(s.slider.Value(), 8);
    // The anchor moves without a step or a new SetValue: 8 of 16 was 0.5, 8 of 32 is 0.25.
    EXPECT_FLOAT_EQ(s.fill.anchorMax.x, 0.25f);
}

TEST(Slider, AFilledImageShowsTheValueAsItsFillAmount) {
    SliderScene s;
    Image& ring = s.fill.GetGameObject().AddComponent<Image>();
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    s.slider.SetValue(12);
    EXPECT_FLOAT_EQ(ring.fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(s.fill.anchorMax.x, 1.0f) << "the box itself stays whole";
}

TEST(ImageGeometry, FillsCoverTheRightShareOfTheBox) {
    Image image;
    image.type = ImageType::Filled;
    const UiRect rect{{-50, -50}, {100, 100}};
    auto area = [&] {
        std::vector<UiVertex> v;
        BuildImageGeometry(image, rect, v);
        float sum = 0;
        // Each three vertices form one triangle. Writing i + 2 on the left keeps an empty list, as
        // for amount 0, from wrapping the unsigned size.
        for (size_t i = 0; i + 2 < v.size(); i += 3) {
            const glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
            // The absolute value makes winding irrelevant, but overlapping triangles would count
            // twice.
            sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return sum / 10000.0f;
    };
    // Radial fills go by angle, not area; in a square the share of area and of angle agree at every
    // eighth of a turn, which also checks that the corners are kept.
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.625f, 0.8f, 1.0f}) {
            // For the radial fill this skips 0.1, 0.3 and 0.8; the eighths are exact in binary, so
            // comparing with zero is reliable.
            if (m == FillMethod::Radial360 && std::fmod(amount * 8.0f, 1.0f) != 0.0f) continue;
            image.fillMethod = m;
            image.fillAmount = amount;
            EXPECT_NEAR(area(), amount, 1e-4f) << "method " << static_cast<int>(m) << " amount " << amount;
        }
}

} // namespace
