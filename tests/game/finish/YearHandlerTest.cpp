// The era dressing: the finish decoration grows by one model per era, other scenery shows one look
// per era, the last one from there on.
#include "tests/game/finish/FinishFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The names of the shown models among M0..M3.
std::string Shown(const GameObject& holder) {
    std::string shown;
    for (Transform* t : holder.GetTransform().Children())
        if (t->GetGameObject().ActiveSelf()) shown += t->GetGameObject().GetName();
    return shown;
}

GameObject* Dressing(test::TestWorld& tw, const char* type) {
    // M3 starts hidden and M0 shown, so neither handler can pass by leaving the template as it is.
    return tw.Instantiate(std::string(R"({"name": "Dressing", "components": [{"type": ")") + type +
                          R"(", "yearModels": ["M0", "M1", "M2", "M3"]}],
        "children": [{"name": "M0"}, {"name": "M1"}, {"name": "M2"}, {"name": "M3", "active": false}]})");
}

} // namespace

struct EraCase {
    int era;
    const char* growing; // FinishYearHandler
    const char* single;  // YearHandler
};

class EraDressing : public testing::TestWithParam<EraCase> {};

TEST_P(EraDressing, ShowsTheModelsOfTheEra) {
    const EraCase c = GetParam();
    finishtest::Finish f(c.era);
    GameObject* growing = Dressing(f.tw, "FinishYearHandler");
    GameObject* single = Dressing(f.tw, "YearHandler");
    ASSERT_NE(growing, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(Shown(*growing), c.growing);
    EXPECT_EQ(Shown(*single), c.single);
}

INSTANTIATE_TEST_SUITE_P(Eras, EraDressing,
                         testing::Values(EraCase{0, "M0", "M0"}, EraCase{2, "M0M1M2", "M2"},
                                         EraCase{8, "M0M1M2M3", "M3"}));

TEST(EraDressing, NoModelsIsNoLook) {
    finishtest::Finish f(3);
    for (const char* type : {"FinishYearHandler", "YearHandler"})
        EXPECT_NE(
            f.tw.Instantiate(std::string(R"({"name": "Bare", "components": [{"type": ")") + type + "\"}]}"),
            nullptr);
}
