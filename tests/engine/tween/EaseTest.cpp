// Easing curves: the values content and code rely on, and exact ends for every curve.
#include "engine/tween/Ease.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row of the table: a curve and the value it must reach half way through.
struct EaseCase {
    Ease ease;
    float half; // value at t = 0.5
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, since a finished tween must land on its target with nothing left
// over. The middle gets a tolerance because powers, sines and roots round.
TEST_P(EaseTable, StartsAtZeroPassesHalfWayValueEndsAtOne) {
    const EaseCase c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
}

// An Out curve mirrors its In partner, so their halves add up to 1, and the InOut form gives 0.5:
// cubic is 0.5 x 0.5 x 0.5 = 0.125, then 0.875, then 0.5. Back and Elastic leave the range 0 to 1,
// so a caller cannot count on values staying between the ends. Unset gives the same 0.75 as
// OutQuad.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EaseCase{Ease::Unset, 0.75f}, EaseCase{Ease::Linear, 0.5f},
                      EaseCase{Ease::InSine, 0.2928932f}, EaseCase{Ease::OutSine, 0.7071068f},
                      EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                      EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}));

// Boost.Describe lists the enumerators, so a curve added to the described enum is tested here
// without a new row, unlike in the table above.
TEST(Ease, EveryCurvePinsItsEndsAndClampsOutsideTime) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto d) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(Evaluate(d.value, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(d.value, 1.0f), 1.0f);
        // Time outside 0 to 1 is held at the nearer end, so a frame that overshoots still gives
        // exactly 1.
        EXPECT_EQ(Evaluate(d.value, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(d.value, 1.5f), 1.0f);
    });
}

TEST(Ease, ContentNamesReadBack) {
    Ease e{};
    // The text must match the enumerator's spelling, so renaming one breaks content that uses the
    // old name. An unknown name returns false and leaves e as it was, hence the ASSERT before e is
    // read.
    ASSERT_TRUE(boost::describe::enum_from_string("OutQuart", e));
    EXPECT_EQ(e, Ease::OutQuart);
    LoopType l{};
    ASSERT_TRUE(boost::describe::enum_from_string("Yoyo", l));
    EXPECT_EQ(l, LoopType::Yoyo);
    EXPECT_EQ(static_cast<int>(Ease::Unset), 0); // a field content never set plays the default
}

} // namespace
