/*
 * Runs ParseColorMarkup over a table of strings and checks the text left once tags are taken out,
 * together with the coloured runs that cover it. GoogleTest makes a test of each row through the
 * parameterised fixture, and the one test body passes Base as the colour for text outside a tag.
 */
#include "engine/render/ColorMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Color Base = Color::White();
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

struct MarkupCase {
    const char* source;
    const char* plain;
    // Each run is a start, an exclusive end and a colour, counted in bytes of the plain text and
    // not of the source: in abcd the red bc is 1 to 3.
    std::vector<TextRun> runs;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the source string for a
// failing row, where it would otherwise dump raw bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << '"' << c.source << '"';
}

class ColorMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(ColorMarkup, ParsesIntoPlainTextAndRuns) {
    const MarkupCase& c = GetParam();
    std::string plain;
    std::vector<TextRun> runs;
    ParseColorMarkup(c.source, Base, plain, runs);
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(runs, c.runs);
}

// Closing an inner tag brings back the outer colour, so x, y and z come out green, red, green.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorMarkup,
    testing::Values(MarkupCase{"plain", "plain", {{0, 5, Base}}}, MarkupCase{"", "", {}},
                    MarkupCase{
                        "a<color=#FF0000>bc</color>d", "abcd", {{0, 1, Base}, {1, 3, Red}, {3, 4, Base}}},
                    MarkupCase{"<color=#00ff00>x<color=#ff0000>y</color>z</color>",
                               "xyz",
                               {{0, 1, Green}, {1, 2, Red}, {2, 3, Green}}},
                    MarkupCase{"<color=#FF000080>h</color>", "h", {{0, 1, Color{1, 0, 0, 128.0f / 255.0f}}}},
                    MarkupCase{"<color=red>r</color>", "r", {{0, 1, Red}}},
                    // An unclosed tag colours to the end.
                    MarkupCase{"x<color=#FF0000>rest", "xrest", {{0, 1, Base}, {1, 5, Red}}},
                    // Bad markup is shown as it was written.
                    MarkupCase{"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {{0, 24, Base}}},
                    MarkupCase{"a</color>b", "a</color>b", {{0, 10, Base}}},
                    MarkupCase{"<color=#FF0000", "<color=#FF0000", {{0, 14, Base}}},
                    MarkupCase{"1 < 2", "1 < 2", {{0, 5, Base}}},
                    // Tags around nothing leave no empty runs; UTF-8 passes through by bytes.
                    MarkupCase{"<color=#FF0000></color>é", "é", {{0, 2, Base}}}));

} // namespace
