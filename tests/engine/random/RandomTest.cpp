// The seeded generator: one seed, one run.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>
#include <vector>

using namespace engine;

namespace {

// Each round mixes an int, a float and a sphere draw, so two lists match only if all three kinds
// use up the generator alike.
std::vector<float> Draw(Random& r, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(static_cast<float>(r.Range(0, 1000)));
        out.push_back(r.Range(-5.0f, 5.0f));
        out.push_back(r.InsideUnitSphere().x);
    }
    return out;
}

} // namespace

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    // `a` and `b` have moved on by 50 rounds, so a new generator with seed 42 is needed to compare
    // against 43 from the start.
    Random d(42);
    EXPECT_NE(Draw(d, 50), Draw(c, 50));

    a.Seed(7);
    const std::vector<float> first = Draw(a, 10);
    a.Seed(7);
    EXPECT_EQ(Draw(a, 10), first) << "reseeding restarts the sequence";
    EXPECT_EQ(a.GetSeed(), 7u);
}

TEST(Random, ACopyGoesOnFromWhereTheOriginalIsOnItsOwn) {
    Random original(5);
    // Drawing first moves the original off its start; a copy that took over only the seed would
    // begin again and fail.
    Draw(original, 3);
    Random copy(original);
    Random assigned(99);
    assigned = original;
    // The original draws before the copies do, so state shared between them would show as a
    // shifted sequence.
    const std::vector<float> next = Draw(original, 20);
    EXPECT_EQ(Draw(copy, 20), next);
    EXPECT_EQ(Draw(assigned, 20), next) << "drawing from one leaves the others where they were";
    EXPECT_EQ(assigned.GetSeed(), 5u);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3) << "the upper bound of an int range is excluded";
        seen.insert(v);
        const float f = r.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f + 1e-6f);
    }
    // The five are -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u) << "every value of the range comes up";
}

TEST(Random, EmptyRangesGiveTheirLowerBound) {
    Random r(1);
    EXPECT_EQ(r.Range(4, 4), 4);
    // A reversed range counts as empty too, and gives its first argument.
    EXPECT_EQ(r.Range(4, 1), 4);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(r.Range(3.0f, -1.0f), 3.0f);
}

TEST(Random, TheWorldsGeneratorIsTheCurrentOne) {
    test::TestWorld tw;
    tw.GetWorld().GetRandom().Seed(99);
    Random expected(99);
    // The wide range makes a match by chance very unlikely.
    EXPECT_EQ(Rng().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}
