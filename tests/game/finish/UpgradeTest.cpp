// Persistent upgrades: prices by level, the stored level, refusal without money, the buttons.
#include "engine/content/ContentLibrary.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/finish/Finish.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::Currency;
using game::GameEvent;
using game::UpgradeButton;
using game::UpgradePart;

namespace {

// A world holding one real UpgradePart asset, "Count", with the bus, haptics and wallet around it,
// so a purchase runs end to end. `raised` keeps both purchase events in arrival order. Each test
// builds its own fixture in place; the bus callbacks hold `this`, so it must not be copied or
// moved.
struct UpgradeFixture {
    test::TestWorld tw;
    game::EventManager* bus = nullptr;
    UpgradePart* part = nullptr;
    std::vector<GameEvent> raised;

    explicit UpgradeFixture(const std::string& prices = R"("defaultPrice": [100], "increasePrice": [50])") {
        tw.AddContentFile("assets/Currency.json", R"({"type": "Currency"})");
        // `prices` is a bare JSON fragment pasted in as the last fields, so it carries no braces
        // and no trailing comma; the closing brace is added after it.
        tw.AddContentFile(
            "assets/upgrades/Count.json",
            R"({"type": "UpgradePart", "name": "Count", "saveKey": "Count", "upgradeName": "SOLDIERS",
                              "eventType": "SoldierCountUpgradePurchased", "defaultValue": 1, "increaseValue": 2, )" +
                prices + "}");
        bus = &tw.Add<game::EventManager>("Bus");
        tw.Add<game::HapticManager>("Haptics");
        part = tw.Content().FindAsset<UpgradePart>("Count");
        for (GameEvent e : {GameEvent::SoldierCountUpgradePurchased, GameEvent::UpgradePurchased})
            bus->SubscribeEvent(e, [this, e] { raised.push_back(e); });
    }
    Currency& Wallet() { return *Currency::Instance(); }

    /// A button with its labels and a grey-out image, as the main menu has them.
    UpgradeButton& AddButton(const std::string& name, bool evolve = false) {
        // The label fields name the children created in the same text. TextOf looks the children
        // up by these names too, so renaming one means changing both places.
        GameObject* go = tw.Instantiate(R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
            {"type": "UpgradeButton", "upgradePart": "Count", "evolveButton": )" +
                                        (evolve ? "true" : "false") + R"(,
             "levelText": "Level", "currencyText": "Price", "upgradeName": "Name", "disableImages": ["Grey"]}],
            "children": [{"name": "Level", "components": [{"type": "Text"}]},
                         {"name": "Price", "components": [{"type": "Text"}]},
                         {"name": "Name", "components": [{"type": "Text"}]},
                         {"name": "Grey", "components": [{"type": "Image"}]}]})");
        return *go->GetComponent<UpgradeButton>();
    }
    static std::string TextOf(const UpgradeButton& b, const char* child) {
        for (Transform* t : b.GetTransform().Children())
            if (t->GetGameObject().GetName() == child) return t->GetGameObject().GetComponent<Text>()->text;
        return "<none>";
    }
    static bool Greyed(const UpgradeButton& b) { return b.disableImages[0]->ActiveSelf(); }
};

} // namespace

// With a base of 100 and an increase of 50, each step up adds 50 times the level just left: 100,
// then 100 + 50 = 150, 150 + 100 = 250, 250 + 150 = 400. The value is 1 + 2 * level, so level 1
// already gives 3.
TEST(UpgradePart, PriceAndValueFollowTheStoredLevel) {
    UpgradeFixture f;
    const struct {
        int level;
        float price;
        float value;
    } cases[] = {{1, 100, 3}, {2, 150, 5}, {3, 250, 7}, {4, 400, 9}};
    for (const auto& c : cases) {
        // The level is written straight into the preferences, under saveKey plus "level". The same
        // part object must answer for the new level at once, with no reload in between.
        Prefs::SetInt("Countlevel", c.level);
        EXPECT_EQ(f.part->CurrentLevel(), c.level);
        EXPECT_FLOAT_EQ(f.part->CurrentPrice(), c.price) << c.level;
        EXPECT_FLOAT_EQ(f.part->Value(), c.value) << c.level;
    }
    // With no stored key the part counts as level 1, not level 0.
    Prefs::DeleteKey("Countlevel");
    EXPECT_EQ(f.part->CurrentLevel(), 1);
}

// Level 3 costs 250, so 249 and 250 test both sides of the limit by a single unit.
TEST(UpgradePart, BuysWithExactlyThePriceAndRefusesWithLess) {
    UpgradeFixture f;
    Prefs::SetInt("Countlevel", 3);
    UpgradeButton& button = f.AddButton("Buy");
    f.tw.Step();

    // A refused click must leave no trace: the level and the money stay, and no event is raised.
    f.Wallet().SetCurrency(249);
    button.OnClick();
    EXPECT_EQ(Prefs::GetInt("Countlevel", 0), 3);
    EXPECT_FLOAT_EQ(f.Wallet().CurrentCurrency(), 249);
    EXPECT_TRUE(f.raised.empty());
    EXPECT_TRUE(f.Greyed(button));

    // Having exactly the price is enough: 250 - 250 leaves 0 and the level goes to 4.
    f.Wallet().SetCurrency(250);
    button.OnClick();
    EXPECT_EQ(Prefs::GetInt("Countlevel", 0), 4);
    EXPECT_FLOAT_EQ(f.Wallet().CurrentCurrency(), 0);
    // `raised` was still empty after the refusal, so these two come from this purchase alone. The
    // comparison also fixes their order: the upgrade's own event, then the general one.
    EXPECT_EQ(f.raised,
              (std::vector<GameEvent>{GameEvent::SoldierCountUpgradePurchased, GameEvent::UpgradePurchased}));
    EXPECT_FLOAT_EQ(f.part->currentPrice, 400);
    EXPECT_EQ(f.TextOf(button, "Price"), "$400");
    EXPECT_EQ(f.TextOf(button, "Level"), "Level 4");
    EXPECT_EQ(f.TextOf(button, "Name"), "SOLDIERS");
    // The purchase emptied the wallet and the next level costs 400, so the button greys out again.
    EXPECT_TRUE(f.Greyed(button));
    // The total covers both clicks, so it also shows that the refused one played nothing.
    EXPECT_EQ(f.tw.GetWorld().Service<HapticSystem>().TotalPlays(), 1u);
}

// A charge scaled by the multiplier of 2 would not be 100, and the wallet would not end at 0.
TEST(UpgradePart, PurchaseCostsThePriceWhateverTheWalletMultiplier) {
    UpgradeFixture f;
    f.Wallet().SetMultiplier(2.0f);
    f.Wallet().SetCurrency(100);
    ASSERT_TRUE(f.part->IsAvailable());
    f.part->Upgrade();
    EXPECT_FLOAT_EQ(f.Wallet().CurrentCurrency(), 0);
    EXPECT_EQ(f.part->CurrentLevel(), 2);
}

TEST(UpgradePart, MissingPricesAreReportedAndCountAsZero) {
    UpgradeFixture f(R"("defaultPrice": [], "increasePrice": [])");
    // Asked twice on purpose: both calls return 0, yet the error below may appear in the log only
    // once.
    EXPECT_FLOAT_EQ(f.part->CurrentPrice(), 0);
    EXPECT_FLOAT_EQ(f.part->CurrentPrice(), 0);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "defaultPrice and increasePrice need one entry each"), 1);
}

TEST(UpgradeButton, EvolveButtonShowsTheSoldierTier) {
    // An increase of 0 keeps the price at 10 for every level, so the label still reads $10 after
    // three purchases.
    UpgradeFixture f(R"("defaultPrice": [10], "increasePrice": [0])");
    UpgradeButton& button = f.AddButton("Evolve", true);
    f.tw.Step();
    EXPECT_EQ(f.TextOf(button, "Level"), "Level 0");
    f.Wallet().SetCurrency(1000);
    // Goes through the Button component instead of calling OnClick, so the link between the two
    // components is tested as well. Three purchases lift the stored level from 1 to 4, and the
    // label moves from tier 0 to tier 1.
    for (int i = 0; i < 3; ++i)
        button.GetComponent<Button>()->Click(); // the tap, as the interface delivers it
    EXPECT_EQ(f.part->CurrentLevel(), 4);
    EXPECT_EQ(f.TextOf(button, "Level"), "Level 1");
    EXPECT_EQ(f.TextOf(button, "Price"), "$10");
}

TEST(UpgradeButton, TwoButtonsOnOneAssetAgreeAfterAPurchase) {
    UpgradeFixture f;
    UpgradeButton& a = f.AddButton("A");
    UpgradeButton& b = f.AddButton("B");
    f.Wallet().SetCurrency(200);
    f.tw.Step();
    EXPECT_FALSE(f.Greyed(a));
    EXPECT_FALSE(f.Greyed(b));

    b.OnClick(); // 100 spent, 100 left; level 2 costs 150
    // Button a was not clicked; it has to pick up the new level, price and grey-out from the
    // purchase made through b.
    for (const UpgradeButton* button : {&a, &b}) {
        EXPECT_EQ(f.TextOf(*button, "Level"), "Level 2");
        EXPECT_EQ(f.TextOf(*button, "Price"), "$150");
        EXPECT_TRUE(f.Greyed(*button));
    }
}

// The wallet covers both purchases (100 + 150), so both clicks succeed. The second comes 0.1 s
// into the first punch; taking the half-punched scale as the resting one would leave the button at
// a wrong size for good, which the exact comparison catches.
TEST(UpgradeButton, PunchEndsOnTheRestingScale) {
    UpgradeFixture f;
    UpgradeButton& button = f.AddButton("Punchy");
    f.Wallet().SetCurrency(1000);
    f.tw.Step();
    button.OnClick();
    f.tw.Advance(0.1f);
    button.OnClick(); // the running punch completes before the next starts
    f.tw.Advance(0.5f);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST(UpgradePanel, HidesPastTheFinishAndInTheMinigame) {
    UpgradeFixture f;
    // The component sits on the parent and hides a child, so its own object stays active while the
    // panel is hidden.
    GameObject* menu =
        f.tw.Instantiate(R"({"name": "Menu", "components": [{"type": "UpgradePanel", "root": "Panel"}],
                                            "children": [{"name": "Panel"}]})");
    GameObject* panel = menu->GetComponent<game::UpgradePanel>()->root.Get();
    ASSERT_NE(panel, nullptr);
    // The steps run on one panel, each starting from the state the last one left. The expected
    // state flips at every step, so an ignored event cannot pass.
    const struct {
        GameEvent event;
        bool shown;
    } steps[] = {{GameEvent::ReachedFinish, false},
                 {GameEvent::MinigameExit, true},
                 {GameEvent::MinigameEnter, false},
                 {GameEvent::MinigameExit, true}};
    for (const auto& s : steps) {
        f.bus->RaiseEvent(s.event);
        EXPECT_EQ(panel->ActiveSelf(), s.shown) << game::GameEventName(s.event);
    }
}
