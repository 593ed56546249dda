// The shipped content of the services and the main menu: every pool and sound is given, the four
// upgrade buttons buy their own upgrade.
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Ui.h"
#include "game/core/Currency.h"
#include "game/core/EventManager.h"
#include "game/finish/Finish.h"
#include "game/services/Services.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace engine;

namespace {

// Problems in the files this test loads; the rest of the content is other tests' business.
int ProblemsIn(content::ContentLibrary& library, const std::set<std::string>& prefixes) {
    int n = 0;
    // A prefix is looked for anywhere in the path, not just at its start. A file that matches two
    // prefixes is counted twice.
    for (const auto& p : library.Problems())
        for (const auto& prefix : prefixes)
            if (p.file.find(prefix) != std::string::npos) {
                // Adds a failure without stopping, so one run lists each matching problem by its
                // text instead of only giving a count.
                ADD_FAILURE() << p.ToString();
                ++n;
            }
    return n;
}

// Entries ending in a slash cover a whole folder; the others cover any path containing that text,
// so "templates/ui/MainMenu" also matches longer names that begin with it.
const std::set<std::string> OwnFiles = {"templates/Services", "templates/pool/", "templates/ui/MainMenu",
                                        "templates/PlayerStats", "assets/upgrades/"};

} // namespace

TEST(GameContent, ServicesGiveEveryPoolAndSound) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.Add<game::EventManager>("Bus");
    GameObject* services = tw.InstantiateTemplate("templates/Services");
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(ProblemsIn(tw.Content(), OwnFiles), 0);

    auto* pools = game::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    // Walks the enum by number, which needs its values to run from 0 to PoolNameCount - 1 without
    // gaps. A name added there without a filled pool in the content fails here.
    for (int i = 0; i < game::PoolNameCount; ++i) {
        const auto name = static_cast<game::PoolName>(i);
        // The queue is checked before an instance is taken, since taking one changes what is
        // queued.
        EXPECT_GT(pools->QueuedCount(name), 0u) << game::PoolNameText(name);
        EXPECT_NE(pools->GetFromPool(name, {0, 0, 0}, 3), nullptr) << game::PoolNameText(name);
    }
    auto* audio = game::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    for (int i = 0; i < game::AudioTypeCount; ++i) {
        const auto type = static_cast<game::AudioType>(i);
        // A row with the right type but an empty clip does not count, so a sound that is listed
        // but never given a file still fails.
        bool found = false;
        for (const game::SFX& row : audio->sfx)
            found = found || (row.audioType == type && !row.Clip.empty());
        EXPECT_TRUE(found) << game::AudioTypeName(type);
    }
    // Effects give themselves back once played.
    GameObject* fx = pools->GetFromPool(game::PoolName::HitFX, {0, 0, 0}, 0);
    // Two seconds is the limit for the effect to play and return. The pointer is still read
    // afterwards, so the instance is expected to be deactivated and not destroyed.
    tw.Advance(2.0f);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST(GameContent, MainMenuButtonsBuyTheirOwnUpgrade) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.Add<game::EventManager>("Bus");
    GameObject* menu = tw.InstantiateTemplate("templates/ui/MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ProblemsIn(tw.Content(), OwnFiles), 0);
    // Nothing tops the wallet up inside the loop, so this amount has to pay for all four purchases
    // together.
    game::Currency::Instance()->SetCurrency(10000);
    tw.Step();

    for (const char* name :
         {"BarUpgrade", "WheelLuckUpgrade", "SoldierCountUpgrade", "SoldierEvolveUpgrade"}) {
        auto* part = tw.Content().FindAsset<game::UpgradePart>(name);
        ASSERT_NE(part, nullptr) << name;
        // The four names differ, so matching each key to its asset's name also shows that no two
        // of these upgrades share a key.
        EXPECT_EQ(part->saveKey, name);
        // The icon is a path relative to the content root, so the root is put in front before the
        // file is looked for on disk.
        EXPECT_TRUE(std::filesystem::is_regular_file(test::TestWorld::GameContentRoot() + "/" + part->icon))
            << part->icon;
        // Buttons are found by object name, the upgrade's name plus "Button": BarUpgrade is bought
        // by BarUpgradeButton. Renaming the object in the menu breaks this lookup.
        std::vector<Button*> buttons;
        menu->GetComponentsInChildren(buttons);
        Button* button = nullptr;
        for (Button* b : buttons)
            if (b->GetGameObject().GetName() == std::string(name) + "Button") button = b;
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->Click());
        // One click takes the upgrade from level 1 to 2. A button wired to another upgrade would
        // leave this one at level 1 and fail here.
        EXPECT_EQ(part->CurrentLevel(), 2) << name;
        EXPECT_GT(part->CurrentPrice(), part->PriceAt(1)) << name;
    }
}

TEST(GameContent, ShopStaysHiddenWhenTheMinigameEndsMidRun) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    auto& bus = tw.Add<game::EventManager>("Bus");
    GameObject* menu = tw.InstantiateTemplate("templates/ui/Panels");
    ASSERT_NE(menu, nullptr);
    tw.Step();
    // The buttons are collected once, before the run, and the same pointers are checked again at
    // the end, so hiding them cannot drop them from the check.
    std::vector<game::UpgradeButton*> buttons;
    menu->GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 4u);
    // All four must be visible first; otherwise the final check would pass even if the events hid
    // nothing.
    for (auto* b : buttons)
        EXPECT_TRUE(b->GetGameObject().ActiveInHierarchy()) << b->GetGameObject().GetName();

    // The upgrade panel shows its root again after the minigame; the run's menu must not come back
    // with it, or the shop would take taps in the middle of the run.
    for (game::GameEvent e : {game::GameEvent::GameStart, game::GameEvent::ReachedFinish,
                              game::GameEvent::MinigameEnter, game::GameEvent::MinigameExit})
        bus.RaiseEvent(e);
    // Looks at the whole hierarchy, so a button counts as hidden when any parent is inactive, even
    // if its own object is still switched on.
    for (auto* b : buttons)
        EXPECT_FALSE(b->GetGameObject().ActiveInHierarchy()) << b->GetGameObject().GetName();
}
