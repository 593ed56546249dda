// The era index and its starting money, and the money wallet with its run count.
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/enemies/CurrencyPopup.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Currency;
using game::YearManager;

namespace {

// A stored era index and the index the manager must report for it; 12 is read as 8 and -3 as 0.
struct YearCase {
    int stored;
    int read;
};
class StoredEra : public ::testing::TestWithParam<YearCase> {};

TEST_P(StoredEra, IsClampedOnReading) {
    test::TestWorld tw;
    // The value is stored before the component exists, so it is in place whenever the manager
    // first reads it.
    Prefs::SetInt(YearManager::YearKey, GetParam().stored);
    auto& years = tw.Add<YearManager>("Years");
    EXPECT_EQ(years.GetYear(), GetParam().read);
    EXPECT_EQ(years.yearIndex, GetParam().read);
}
INSTANTIATE_TEST_SUITE_P(Values, StoredEra,
                         ::testing::Values(YearCase{-3, 0}, YearCase{0, 0}, YearCase{3, 3}, YearCase{12, 8}));

struct MoneyCase {
    int storedEra;
    int newEra;
    float money; // -1: left as it was
};
class EraMoney : public ::testing::TestWithParam<MoneyCase> {};

// Each case stores an era, passes one year and checks the new index and the wallet. From 6 the
// index becomes 7 and the wallet 2500; from 7 it becomes 8 and the wallet keeps what it had.
TEST_P(EraMoney, PassingAnEraSetsItsStartingMoneyForErasOneToSeven) {
    const MoneyCase c = GetParam();
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    ASSERT_TRUE(gametest::LoadLevels(tw, {5}));
    tw.Step();
    Prefs::SetInt(YearManager::YearKey, c.storedEra);
    // No starting money in the table is negative, so a wallet still at -1 afterwards was not
    // touched.
    Currency::Instance()->SetCurrency(-1.0f);

    YearManager::Instance()->IncreaseYear();
    EXPECT_TRUE(YearManager::Instance()->YearPassed);
    // The default of -1 makes a missing key fail here instead of passing as era 0.
    EXPECT_EQ(Prefs::GetInt(YearManager::YearKey, -1), c.newEra);
    EXPECT_FLOAT_EQ(Currency::Instance()->CurrentCurrency(), c.money);
}
// Out-of-range eras are clamped before the step: 20 counts as 8 and becomes 9, and -5 counts as 0
// and becomes 1, which brings era 1's 150.
INSTANTIATE_TEST_SUITE_P(Eras, EraMoney,
                         ::testing::Values(MoneyCase{0, 1, 150}, MoneyCase{6, 7, 2500}, MoneyCase{7, 8, -1},
                                           MoneyCase{8, 9, -1}, MoneyCase{20, 9, -1}, MoneyCase{-5, 1, 150}));

TEST(EraMoney, AShortMoneyListIsReportedInsteadOfReadPastItsEnd) {
    test::TestWorld tw;
    // One entry covers era 1 alone, so the step from era 1 to era 2 finds no amount. The index
    // must still advance, and the 40 in the wallet must stay.
    gametest::AddCoreAssets(tw, R"("AgeMoneyValue": [150])");
    ASSERT_TRUE(gametest::LoadLevels(tw, {5}));
    tw.Step();
    Prefs::SetInt(YearManager::YearKey, 1);
    Currency::Instance()->SetCurrency(40.0f);
    YearManager::Instance()->IncreaseYear();
    EXPECT_EQ(Prefs::GetInt(YearManager::YearKey, -1), 2);
    EXPECT_FLOAT_EQ(Currency::Instance()->CurrentCurrency(), 40.0f);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "AgeMoneyValue has 1 entries, so era 2 has no starting money"),
              1);
}

// Gives each test a fresh world with a player and a money manager. A failed ASSERT in SetUp keeps
// the test body from running on a half-built scene.
struct WalletTest : ::testing::Test {
    test::TestWorld tw;
    void SetUp() override {
        gametest::AddCoreAssets(tw);
        ASSERT_TRUE(gametest::LoadLevels(tw, {5}, R"({"name": "Player", "components": [{"type": "Player"}]},
            {"name": "Money", "components": [{"type": "CurrencyManager"}]})"));
        tw.Step();
    }
};

TEST_F(WalletTest, OnlyMoneyEarnedAfterTheRunStartedCountsForTheRun) {
    Currency* wallet = Currency::Instance();
    // With a multiplier of 2 the 50 added next arrives as 100.
    wallet->SetMultiplier(2.0f);
    wallet->AddCurrency(50.0f); // on the main menu
    EXPECT_FLOAT_EQ(wallet->CurrentCurrency(), 100.0f);
    EXPECT_FLOAT_EQ(wallet->CollectedCurrency(), 0.0f);

    game::GameManager::Instance()->StartGame();
    wallet->AddCurrency(50.0f);
    // The multiplier applies to a loss too, so -10 takes 20. The wallet goes 100 + 100 - 20 = 180
    // and the run's count 100 - 20 = 80.
    wallet->AddCurrency(-10.0f);
    EXPECT_FLOAT_EQ(wallet->CurrentCurrency(), 180.0f);
    EXPECT_FLOAT_EQ(wallet->CollectedCurrency(), 80.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Currency::CurrencyKey), 180.0f);

    // The next run's count starts at 0 again.
    game::GameManager::Instance()->WinGame();
    game::GameManager::Instance()->StartGame();
    EXPECT_FLOAT_EQ(wallet->CollectedCurrency(), 0.0f);
}

TEST_F(WalletTest, TheDeveloperAidsStoreTheMoneyAndClearPrefsLeavesOnlyIt) {
    game::GameConfig* config = game::GameConfig::Instance();
    // A key that has nothing to do with money, so that ClearPrefs has something to remove.
    Prefs::SetInt("LevelIndexKey", 3);
    config->SetMaxCurrency();
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Currency::CurrencyKey), 99999.0f);
    config->ClearPrefs();
    EXPECT_EQ(Prefs::Store().KeyCount(), 1u);
    EXPECT_TRUE(Prefs::HasKey(Currency::CurrencyKey));
    // The stored 0 is told from a missing key by the default of -1.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Currency::CurrencyKey, -1), 0.0f);
}

TEST(Wallet, ReadsTheStoredMoneyOnFirstUse) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    // This must come before the first Instance call in this world, since the wallet picks up the
    // stored amount then.
    Prefs::SetFloat(Currency::CurrencyKey, 99999.0f);
    EXPECT_FLOAT_EQ(Currency::Instance()->CurrentCurrency(), 99999.0f);
    EXPECT_FLOAT_EQ(Currency::Instance()->CollectedCurrency(), 0.0f);
}

TEST(MoneyCounter, ShowsTheWalletAfterEveryChangeAndOnlyDuringTheRun) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    ASSERT_TRUE(gametest::LoadGame(tw, R"({"name": "Counter", "components": [
        {"type": "CurrencyPopup", "root": "Counter/Panel", "currencyText": "Counter/Panel/Amount"}],
        "children": [{"name": "Panel", "active": false, "children": [
          {"name": "Amount", "components": [{"type": "Text", "text": "?"}]}]}]})"));
    auto* popup = game::CurrencyPopup::Instance();
    ASSERT_NE(popup, nullptr);
    // The template's text is a question mark, so a 0 here means the counter has already written
    // the wallet's amount without waiting for a change.
    EXPECT_EQ(popup->currencyText->text, "0");

    Currency::Instance()->AddCurrency(12.5f);
    EXPECT_EQ(popup->currencyText->text, "12.5");
    game::GameManager::Instance()->StartGame();
    EXPECT_TRUE(popup->root->ActiveSelf());
    game::GameManager::Instance()->WinGame();
    EXPECT_FALSE(popup->root->ActiveSelf());
}

} // namespace
