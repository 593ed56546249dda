// The list of stored keys: which keys a fixed declaration or a family claims.
#include "engine/prefs/PrefKeys.h"

#include <gtest/gtest.h>

using engine::PrefKeys;
using engine::PrefType;

namespace {

// Declared as the game does, from static objects; this program holds only these.
const PrefKeys::Key levelListed{"level", PrefType::Int, "0", "a counter", "Counter"};
const PrefKeys::Key levelAgain{"level", PrefType::Float, "9", "declared twice", "Other"};
const PrefKeys::Pattern upgradeListed{"", "saveKey", "level", PrefType::Int, "1", "an upgrade", "Upgrade"};
const PrefKeys::Pattern hintListed{"tutorial_", "name", "", PrefType::Int, "0", "a hint", "Hint"};

struct Claim {
    const char* key;
    const char* claimedBy; // the declaration's display name; "" for none
};

class PrefKeysFind : public ::testing::TestWithParam<Claim> {};

TEST_P(PrefKeysFind, ClaimsTheKeyOrNot) {
    const engine::PrefKeyInfo* info = PrefKeys::Find(GetParam().key);
    EXPECT_EQ(info ? info->DisplayName() : std::string(), GetParam().claimedBy);
}

INSTANTIATE_TEST_SUITE_P(Keys, PrefKeysFind,
                         ::testing::Values(Claim{"level", "level"},
                                           Claim{"BarUpgradelevel", "{saveKey}level"},
                                           Claim{"tutorial_Steer", "tutorial_{name}"},
                                           // The varying part is never empty, and case counts.
                                           Claim{"tutorial_", ""}, Claim{"BarUpgradeLevel", ""},
                                           Claim{"Level", ""}, Claim{"", ""}),
                         [](const ::testing::TestParamInfo<Claim>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(PrefKeys, ListsFixedKeysFirstAndKeepsTheFirstOfTwoDeclarations) {
    ASSERT_EQ(PrefKeys::All().size(), 3u);
    EXPECT_EQ(PrefKeys::All()[0].meaning, "a counter");
    EXPECT_EQ(PrefKeys::KnownKeysText(), "level, tutorial_{name}, {saveKey}level");
}

} // namespace
