// The phone's vibration keeps each pattern's character: pulses and gaps, heavier is longer.
#include "app/web/VibrationPattern.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using engine::HapticPattern;

uint32_t Total(const app::VibrationPattern& p) {
    return std::accumulate(p.steps.begin(), p.steps.begin() + static_cast<std::ptrdiff_t>(p.count), 0u);
}

TEST(VibrationPattern, EachPatternIsPulsesWithGapsBetween) {
    struct Case {
        HapticPattern pattern;
        std::size_t pulses;
    };
    const Case cases[] = {{HapticPattern::LightImpact, 1},
                          {HapticPattern::MediumImpact, 1},
                          {HapticPattern::HeavyImpact, 1},
                          {HapticPattern::Success, 2},
                          {HapticPattern::Failure, 3}};
    for (const Case& c : cases) {
        const app::VibrationPattern p = app::VibrationFor(c.pattern);
        // navigator.vibrate alternates vibration and pause and starts with a vibration: a pattern
        // of n pulses is 2n - 1 steps, none of them empty.
        EXPECT_EQ(p.count, 2 * c.pulses - 1) << engine::HapticPatternName(c.pattern);
        ASSERT_LE(p.count, app::VibrationPattern::MaxSteps);
        for (std::size_t i = 0; i < p.count; ++i)
            EXPECT_GT(p.steps[i], 0u) << engine::HapticPatternName(c.pattern) << " step " << i;
    }
}

TEST(VibrationPattern, HeavierImpactsLastLonger) {
    EXPECT_LT(Total(app::VibrationFor(HapticPattern::LightImpact)),
              Total(app::VibrationFor(HapticPattern::MediumImpact)));
    EXPECT_LT(Total(app::VibrationFor(HapticPattern::MediumImpact)),
              Total(app::VibrationFor(HapticPattern::HeavyImpact)));
}

TEST(VibrationPattern, AValueOutsideTheEnumerationStillVibratesBriefly) {
    const app::VibrationPattern p = app::VibrationFor(static_cast<HapticPattern>(99));
    EXPECT_EQ(p.count, 1u);
    EXPECT_GT(p.steps[0], 0u);
}

} // namespace
