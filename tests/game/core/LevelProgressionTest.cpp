// Which level the main scene plays: the loop over an era's last three templates, the virtual level,
// and the era change with its store wipe.
#include "game/core/Core.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

using namespace engine;
using game::LevelManager;

namespace {

// Seeds Prefs, plays a level to its end and checks what was stored or which level then appears.
// Prefs carries progress from one scene load to the next, so tests seed it before loading the
// scene, and a step after the load lets the level start. Stored indices count from zero while
// level names and numbers count from one: index 2 plays "Era0Level03(level3)". A result of -1 from
// the two readers means the key is absent.
int StoredIndex() {
    return Prefs::GetInt(LevelManager::LevelIndexKey, -1);
}
int StoredVirtual() {
    return Prefs::GetInt(LevelManager::VirtualLevelKey, -1);
}

// Gathers the keys in a set, so a comparison does not depend on the order in which the store lists
// them and a leftover key shows up.
std::set<std::string> StoredKeys() {
    std::set<std::string> keys;
    Prefs::Store().ForEach([&](const std::string& key, const PrefValue&) { keys.insert(key); });
    return keys;
}

// The start is needed because an ended run ignores further endings, and the ended state survives a
// scene reload.
void WinRun() {
    game::GameManager::Instance()->StartGame();
    game::GameManager::Instance()->WinGame();
}

struct LoopCase {
    int templates;
    int storedIndex;
    // The next index is one higher until it passes the last template, then it falls back to the
    // count minus three, or to 0 in a shorter era. With 10 templates 9 leads to 7, with 5
    // templates 4 leads to 2, and with 2 templates 1 leads to 0. A stored 25 is first read as 9,
    // and -4 as 0.
    int expected;
};

class LoopRule : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopRule, WinningStoresTheNextIndex) {
    const LoopCase c = GetParam();
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    Prefs::SetInt(LevelManager::LevelIndexKey, c.storedIndex);
    Prefs::SetInt(LevelManager::VirtualLevelKey, 4);
    ASSERT_TRUE(gametest::LoadLevels(tw, {c.templates}));
    tw.Step();
    WinRun();
    EXPECT_EQ(StoredIndex(), c.expected);
    // The virtual level goes up by one on each win, even when the index loops back.
    EXPECT_EQ(StoredVirtual(), 5);
}

INSTANTIATE_TEST_SUITE_P(Eras, LoopRule,
                         ::testing::Values(LoopCase{10, 0, 1}, LoopCase{10, 6, 7}, LoopCase{10, 7, 8},
                                           LoopCase{10, 8, 9}, LoopCase{10, 9, 7}, LoopCase{5, 4, 2},
                                           LoopCase{3, 2, 0}, LoopCase{2, 1, 0}, LoopCase{1, 0, 0},
                                           // Out of range in the store: read clamped, looped on.
                                           LoopCase{10, 25, 7}, LoopCase{10, -4, 1}));

TEST(LevelStart, AFreshInstallPlaysTheTutorialOfEraZeroAsLevelOne) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    ASSERT_TRUE(gametest::LoadLevels(tw, {5, 5}));
    int loaded = 0;
    // Subscribed after the scene is loaded but before the first step, which is when the level
    // loads and the event is raised.
    game::EventManager::Instance()->SubscribeEvent(game::GameEvent::LevelLoaded, [&] { ++loaded; });
    tw.Step();

    LevelManager* levels = LevelManager::Instance();
    EXPECT_TRUE(levels->IsTutorialLevel());
    EXPECT_EQ(levels->GetLevelValue(), 1);
    EXPECT_EQ(levels->level, 1);
    ASSERT_TRUE(levels->currentLevel);
    EXPECT_EQ(levels->currentLevel->GetName(), "Era0Level01(level1)");
    EXPECT_EQ(loaded, 1);
}

TEST(LevelStart, ARestartBeforeWinningReplaysTheSameLevel) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    Prefs::SetInt(LevelManager::LevelIndexKey, 2);
    ASSERT_TRUE(gametest::LoadLevels(tw, {5}));
    tw.Step();
    game::GameManager::Instance()->StartGame();
    tw.GetWorld().LoadScene("Game");
    tw.Step();
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_EQ(LevelManager::Instance()->currentLevel->GetName(), "Era0Level03(level3)");
}

struct EraCase {
    int oldTemplates;
    int newTemplates;
    // Sets which manager comes first in the scene and so handles NextYear first.
    bool levelsHandleNextYearFirst;
    int expected;
};

class EraChange : public ::testing::TestWithParam<EraCase> {};

TEST_P(EraChange, TheNewEraStartsAtIndexThreeAndOnlyTheProgressKeysSurvive) {
    const EraCase c = GetParam();
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    Prefs::SetInt(LevelManager::LevelIndexKey, 1);
    Prefs::SetInt(LevelManager::VirtualLevelKey, 6);
    // This key and the next have nothing to do with progress; they are planted so the test can see
    // the wipe remove them.
    Prefs::SetInt("Sound", 0);
    Prefs::SetInt("StartSoldierslevel", 4);
    Prefs::SetFloat("currency", 900);
    // Ages also adds the templates to the content, so it has to run before the scene is loaded.
    // The scene text is put together by hand because LoadLevels always places YearManager first.
    const std::string ages = gametest::Ages(tw, {c.oldTemplates, c.newTemplates});
    const std::string year = R"({"name": "YearManager", "components": [{"type": "YearManager"}]})";
    const std::string level =
        R"({"name": "LevelManager", "components": [{"type": "LevelManager", "ages": )" + ages + "}]}";
    ASSERT_TRUE(
        gametest::LoadGame(tw, c.levelsHandleNextYearFirst ? level + ", " + year : year + ", " + level));
    tw.Step();

    game::GameManager::Instance()->StartGame();
    game::EventManager::Instance()->RaiseEvent(game::GameEvent::NextYear);
    game::GameManager::Instance()->WinGame();

    EXPECT_EQ(game::YearManager::Instance()->GetYear(), 1);
    // The new era starts at index 3 or at its last template: 10 templates give 3 and 2 give 1. If
    // the level handler runs before the year changes, the old era's count limits the index too, so
    // going from 2 to 10 templates gives 1 in that order and 3 in the other.
    EXPECT_EQ(StoredIndex(), c.expected);
    EXPECT_EQ(StoredVirtual(), 7);
    // The seeded 900 is replaced by the first AgeMoneyValue entry of the config from
    // AddCoreAssets.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("currency", -1), 150.0f);
    // The key names are spelled out here, so renaming a stored key breaks this test.
    EXPECT_EQ(StoredKeys(), (std::set<std::string>{"LevelIndexKey", "VirtualLevelKey", "_YEAR", "currency"}));

    // The reloaded scene plays the new era's template at that index.
    tw.GetWorld().LoadScene("Game");
    tw.Step();
    // The fixed zero before the number holds only while the level number has one digit. Index 3
    // gives "Era1Level04(level4)".
    EXPECT_EQ(LevelManager::Instance()->currentLevel->GetName(),
              "Era1Level0" + std::to_string(c.expected + 1) + "(level" + std::to_string(c.expected + 1) +
                  ")");
}

INSTANTIATE_TEST_SUITE_P(Orders, EraChange,
                         ::testing::Values(EraCase{5, 10, false, 3}, EraCase{5, 10, true, 3},
                                           EraCase{5, 2, false, 1}, EraCase{5, 2, true, 1},
                                           // The level handler clamps to the old era first.
                                           EraCase{2, 10, false, 3}, EraCase{2, 10, true, 1}));

TEST(LevelStart, AMissingTemplateIsReportedAndTheLevelStillLoads) {
    test::TestWorld tw;
    gametest::AddCoreAssets(tw);
    ASSERT_TRUE(gametest::LoadGame(tw, R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
        {"name": "LevelManager", "components": [{"type": "LevelManager", "ages": [{"levels": []}]}]})"));
    int loaded = 0;
    game::EventManager::Instance()->SubscribeEvent(game::GameEvent::LevelLoaded, [&] { ++loaded; });
    tw.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "era 0 has no level template at index 0"), 1);
}

// The core assets and a level system ("Levels") with its loader ("Loader").
void AddLevelAssets(test::TestWorld& tw) {
    gametest::AddCoreAssets(tw);
    // One file defines both assets, and the loader refers to the system by its name. The main
    // level's name must match the scene that LoadGame creates.
    tw.AddContentFile("assets/Levels.json", R"([
        {"type": "GameLevelSystem", "name": "Levels", "mainLevel": "Game"},
        {"type": "LevelLoader", "name": "Loader", "levelSystem": "Levels"}])");
}

TEST(SceneManager, NextLevelReloadsTheMainSceneWhichPlaysWhatWasStored) {
    test::TestWorld tw;
    AddLevelAssets(tw);
    ASSERT_TRUE(gametest::LoadLevels(tw, {5}, R"({"name": "Scenes", "components": [
        {"type": "SceneManager", "levelLoader": "Loader", "levelSystem": "Levels"}]})"));
    tw.Step();
    WinRun();
    game::SceneManager::Instance()->LoadNextLevel();
    tw.Step(2);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    // The win moved the stored index from 0 to 1, so the reloaded scene plays the second template.
    EXPECT_EQ(LevelManager::Instance()->currentLevel->GetName(), "Era0Level02(level2)");
    EXPECT_EQ(LevelManager::Instance()->level, 2);
}

// Counts matches instead of stopping at the first, so a duplicate left by a reload is noticed.
int ScenesNamed(test::TestWorld& tw, std::string_view name) {
    int n = 0;
    for (const auto& scene : tw.GetWorld().LoadedScenes())
        if (scene->GetName() == name) ++n;
    return n;
}

// The scene-per-level path: "Level{n}" scenes loaded beside the main one.
TEST(LevelScenes, ReloadingOrUnloadingALevelSceneLeavesNoSceneBehind) {
    test::TestWorld tw;
    AddLevelAssets(tw);
    tw.AddContentFile("scenes/Level1.json", R"({"name": "Level1", "children": [
        {"name": "Props"}, {"name": "Environment", "components": [{"type": "EnvironmentRoot"}]}]})");
    ASSERT_TRUE(gametest::LoadGame(tw, ""));
    game::LevelLoader* loader = tw.GetWorld().LoadAllAssets<game::LevelLoader>().front();
    int completed = 0;
    // A fatal check returns only from this callback and not from the test, and it needs a function
    // returning void. The counter goes up first, so a call that fails its checks is still counted.
    auto check = [&](const game::LevelElements& elements) {
        ++completed;
        EXPECT_EQ(elements.LevelIndex(), 1);
        ASSERT_NE(elements.EnvironmentRoot(), nullptr);
        EXPECT_EQ(elements.EnvironmentRoot()->GetGameObject().GetName(), "Environment");
    };

    loader->LoadLevelAsync(7, check); // past the build's scenes: level 1
    EXPECT_EQ(ScenesNamed(tw, "Level1"), 1);
    // Asked from inside a frame, the old copy goes at the frame's end and the new one follows.
    bool asked = false;
    tw.GetWorld().AddFrameHook(FramePhase::Update, 0, [&] {
        // The hook runs in every Update; the exchange lets only its first run ask for the level.
        if (!std::exchange(asked, true)) loader->LoadLevelAsync(1, check);
    });
    tw.Step();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ScenesNamed(tw, "Level1"), 1);

    loader->UnloadLevel(&*loader->currentLevelElements);
    EXPECT_EQ(ScenesNamed(tw, "Level1"), 0);
    // Unloading takes away the level's scene and leaves the main scene loaded beside it.
    EXPECT_EQ(ScenesNamed(tw, "Game"), 1);
    loader->UnloadLevel(&*loader->currentLevelElements); // already gone: nothing happens
    EXPECT_EQ(ScenesNamed(tw, "Game"), 1);
}

} // namespace
