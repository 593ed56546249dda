// The first level's plinko tutorial as shipped (templates/ui/Tutorial), the level-number hints and
// the hint flash panel: each step shows once, pages on the next button, and is remembered.
#include "engine/content/ContentLibrary.h"
#include "engine/core/Core.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "game/core/EventChannel.h"
#include "game/core/EventManager.h"
#include "game/minigames/PlinkoCup.h"
#include "game/minigames/PlinkoStartPanel.h"
#include "game/ui/NewTutorialManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialPanel.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using game::NewTutorialManager;

// A main scene with the managers the tutorial asks, the shipped plinko prompt and tutorial, and
// empty levels: four in era 0, four in era 1.
const char* const Scene = R"({"name": "Game", "children": [
    {"name": "EventManager", "components": [{"type": "EventManager"}]},
    {"name": "YearManager", "components": [{"type": "YearManager"}]},
    {"name": "LevelManager", "components": [{"type": "LevelManager", "ages": [
      {"levels": ["levels/tut/a1", "levels/tut/a2", "levels/tut/a3", "levels/tut/a4"]},
      {"levels": ["levels/tut/b1", "levels/tut/b2", "levels/tut/b3", "levels/tut/b4"]}]}]},
    {"template": "templates/ui/PlinkoStartPanel"},
    {"template": "templates/ui/Tutorial"},
    {"name": "Cup", "components": [{"type": "PlinkoCup"}]}]})";

// Loads the scene the way a start of the game would, with preferences already in place. The
// prompt, tutorial and flash panel come from the shipped templates and the levels are empty, so
// what appears on screen comes from the tutorial and not from a level.
struct Tutorial {
    engine::test::TestWorld tw;

    explicit Tutorial(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        for (const char* era : {"a", "b"})
            for (int i = 1; i <= 4; ++i)
                tw.AddContentFile(std::string("levels/tut/") + era + std::to_string(i) + ".json",
                                  R"({"name": "Level"})");
        tw.AddContentFile("scenes/Game.json", Scene);
        for (const auto& [key, value] : prefs)
            engine::Prefs::SetInt(key, value);
        Load();
    }
    // Kept apart from the constructor so that a test can load the scene a second time in the same
    // world, with everything stored so far still there.
    void Load() {
        tw.GetWorld().LoadScene("Game");
        tw.Step();
    }

    // Searches transforms, with inactive objects included, so hidden screens and buttons are found
    // as well. The first object with the name wins.
    [[nodiscard]] engine::GameObject* Find(std::string_view name) {
        std::vector<engine::Transform*> all;
        tw.GetWorld().FindObjectsOfType(all, true);
        for (engine::Transform* t : all)
            if (t->GetGameObject().GetName() == name) return &t->GetGameObject();
        return nullptr;
    }
    [[nodiscard]] bool Shown(std::string_view name) {
        engine::GameObject* go = Find(name);
        return go && go->ActiveInHierarchy();
    }
    /// The screens on show, "Board+Rewards"; "none" for none.
    [[nodiscard]] std::string Screens() {
        std::string out;
        // Checks the screens in paging order, so two visible at once would read "Board+Multiply"
        // and fail a comparison with a single name.
        for (const char* screen : {"Board", "Multiply", "Rewards"})
            if (Shown(screen)) out += (out.empty() ? "" : "+") + std::string(screen);
        return out.empty() ? "none" : out;
    }
    [[nodiscard]] bool NextShown() { return Shown("TutorialNextButton"); }
    [[nodiscard]] bool PromptShown() { return Shown("Prompt"); }
    // The event manager is looked up on each call and not stored, because Load replaces the scene
    // it lives in.
    void EnterMinigame() { game::EventManager::Instance()->RaiseEvent(game::GameEvent::MinigameEnter); }
    void StartPlinko() { game::EventManager::Instance()->RaiseEvent(game::GameEvent::PlinkoStarted); }
};

// Reads the dump's "Tutorial" object.
class TutorialDump final : public engine::StateWriter {
public:
    std::map<std::string, int64_t> values;
    void Int(std::string_view key, int64_t value) override { Keep(key, value); }
    void Float(std::string_view, double) override {}
    void Bool(std::string_view key, bool value) override { Keep(key, value ? 1 : 0); }
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        // The comparison uses the depth before the increment, so only a top-level object can
        // change `inside`; nested ones leave it alone. EndObject need not clear it, since the next
        // top-level object sets it anew.
        if (depth++ == 0) inside = key == "Tutorial";
    }
    void EndObject() override { --depth; }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Keep(std::string_view key, int64_t value) {
        // Depth 1 means directly within the top-level object. Values inside nested objects or
        // arrays are deeper and are left out.
        if (inside && depth == 1) values[std::string(key)] = value;
    }
    int depth = 0;
    bool inside = false;
};

std::map<std::string, int64_t> DumpTutorial() {
    TutorialDump dump;
    engine::StateRegistry::WriteAll(dump);
    return dump.values;
}

} // namespace

TEST(NewTutorial, ThreeScreensPageOnTheNextButtonAndTheLastOneTurnsThePromptOn) {
    Tutorial t;
    EXPECT_EQ(t.Screens(), "none") << "nothing before the minigame";
    EXPECT_FALSE(t.NextShown());

    t.EnterMinigame();
    // At this pace 1.4 s of real time are 2.1 s of game time, so a button that waited in game time
    // would already be showing at the first check below.
    engine::Time::SetTimeScale(1.5f); // the plinko's pace: the button's wait is real time
    t.StartPlinko();                   // the prompt the minigame showed is out of the way
    EXPECT_EQ(t.Screens(), "Board");
    t.tw.Advance(1.4f);
    EXPECT_FALSE(t.NextShown()) << "the button waits 1.5 s of real time";
    // Brings the total to 1.55 s, just past the wait.
    t.tw.Advance(0.15f);
    EXPECT_TRUE(t.NextShown());

    ASSERT_TRUE(t.tw.Click("TutorialNextButton"));
    EXPECT_EQ(t.Screens(), "Multiply");
    EXPECT_FALSE(t.NextShown());
    EXPECT_FALSE(t.PromptShown());
    // The wait starts afresh on every page that has the button, so the time spent on the first
    // page does not count here.
    t.tw.Advance(1.55f);
    EXPECT_TRUE(t.NextShown());

    ASSERT_TRUE(t.tw.Click("TutorialNextButton"));
    EXPECT_EQ(t.Screens(), "Rewards");
    EXPECT_TRUE(t.PromptShown()) << "the last screen asks for the drag";
    // Twice the usual wait, to show that the button is not merely late.
    t.tw.Advance(3.0f);
    EXPECT_FALSE(t.NextShown()) << "no next button on the last screen";
    // The step counts from 0, so 2 is the third screen. The tutorial is not done yet: reaching the
    // last screen does not finish it, the drag does.
    EXPECT_EQ(DumpTutorial(), (std::map<std::string, int64_t>{{"step", 2}, {"done", 0}}));
}

TEST(NewTutorial, TheFirstDragEndsItForGoodAndALaterSceneShowsNothing) {
    Tutorial t;
    t.EnterMinigame();
    t.tw.Advance(1.6f);
    ASSERT_TRUE(t.tw.Click("TutorialNextButton"));
    // Ends the tutorial from the second screen, which shows that it can finish without all the
    // pages having been seen.
    NewTutorialManager::Instance()->TutorialComplete();
    EXPECT_EQ(engine::Prefs::GetInt("NewTutorialKey", -1), 1);
    EXPECT_EQ(t.Screens(), "none");
    EXPECT_FALSE(t.NextShown());
    EXPECT_EQ(DumpTutorial().at("done"), 1);

    t.Load(); // the same first level again, as after a restart
    EXPECT_EQ(t.Find("Tutorial")->ActiveSelf(), false) << "the manager switches its object off";
    // With its object switched off the manager is no longer the instance, so code that asks for it
    // after a finished tutorial gets null and has to allow for that.
    EXPECT_EQ(NewTutorialManager::Instance(), nullptr);
    t.EnterMinigame();
    t.tw.Advance(2.0f);
    EXPECT_EQ(t.Screens(), "none");
    EXPECT_FALSE(t.NextShown());
    // These values are written although there is no instance any more: step is back at 0, and done
    // comes from what was stored.
    EXPECT_EQ(DumpTutorial(), (std::map<std::string, int64_t>{{"step", 0}, {"done", 1}}))
        << "a finished tutorial still shows in the dump";
}

TEST(NewTutorial, ADragOnTheCupBeforeTheButtonIsDueEndsItAndKeepsTheButtonAway) {
    Tutorial t;
    t.EnterMinigame();
    // Well before the 1.5 s at which the button is due, so its wait is still pending when the drag
    // ends the tutorial.
    t.tw.Advance(0.5f);
    auto* cup = t.Find("Cup")->GetComponent<game::PlinkoCup>();
    ASSERT_NE(cup, nullptr);
    // The test scene has no minigame to set the cup going, so the test does it by hand before
    // touching the screen.
    cup->StartMove();
    // A frame runs after the touch and another after the move, so the cup sees a finger go down
    // and then travel 30 units. A touch without movement would not be a drag.
    t.tw.Touch().Down({270.0f, 480.0f});
    t.tw.Step();
    t.tw.Touch().Move({300.0f, 480.0f});
    t.tw.Step();
    t.tw.Touch().Up();
    EXPECT_EQ(engine::Prefs::GetInt("NewTutorialKey", -1), 1) << "the first drag on the first level";
    // Goes past the moment the button was due. A wait that outlived the tutorial would bring the
    // button up over an empty screen.
    t.tw.Advance(2.0f);
    EXPECT_FALSE(t.NextShown()) << "a finished tutorial offers no next page";
    EXPECT_EQ(t.Screens(), "none");
    NewTutorialManager::Instance()->ShowTutorial();
    EXPECT_EQ(t.Screens(), "none") << "showing again does nothing once done";
}

TEST(NewTutorial, OnlyTheFirstLevelOfTheFirstEraShowsIt) {
    struct Case {
        const char* what;
        int era;
        int levelIndex;
    };
    // Both levels exist in the scene, which has four per era, so the tutorial stays away because
    // of the level and not because the level is missing.
    for (const Case c : {Case{"era 0, second level", 0, 1}, Case{"era 1, level index 3", 1, 3}}) {
        SCOPED_TRACE(c.what);
        Tutorial t({{"_YEAR", c.era}, {"LevelIndexKey", c.levelIndex}});
        t.EnterMinigame();
        t.tw.Advance(2.0f);
        EXPECT_EQ(t.Screens(), "none");
        EXPECT_FALSE(t.NextShown());
        // -1 is the default passed in, so it means that the key is absent. A skipped tutorial must
        // not be marked as done, or it could not appear on the first level later.
        EXPECT_EQ(engine::Prefs::GetInt("NewTutorialKey", -1), -1) << "nothing is stored";
    }
}

TEST(NewTutorial, WithoutScreensItSaysSoAndShowsNothing) {
    engine::test::TestWorld tw;
    tw.LoadSceneJson(R"({"name": "Game", "children": [
        {"name": "Tutorial", "components": [{"type": "NewTutorialManager"}]}]})");
    tw.Step();
    NewTutorialManager* manager = NewTutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Both calls meet an empty list of screens. Neither may index into it, and the log says why
    // nothing appears.
    manager->ShowTutorial();
    manager->NextButtonClicked();
    EXPECT_TRUE(tw.Logs().Contains("tutorialParts is empty"));
}

// The level-number hints: the shipped asset, and a second one of two levels.
TEST(TutorialHints, AHintShowsOnceAtItsLevelUnderItsOwnKeyUntilReset) {
    engine::test::TestWorld tw;
    tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
    // The "Upgrade" hint names the same channel twice, so one showing raises it twice. "Money"
    // shares its level but has no channel, and "Era" belongs to another level.
    tw.AddContentFile("assets/TestHints.json", R"([
        {"type": "EventChannel", "name": "TestShowed"},
        {"type": "TutorialManager", "name": "TestHints", "tutorialData": [
          {"level": 2, "tutorialName": "Upgrade", "onTutorialShowed": ["TestShowed", "TestShowed"]},
          {"level": 3, "tutorialName": "Era"},
          {"level": 2, "tutorialName": "Money"}]}])");
    tw.LoadSceneJson(R"({"name": "Game", "children": []})");
    auto* hints = tw.Content().FindAsset<game::TutorialManager>("TestHints");
    auto* showed = tw.Content().FindAsset<game::EventChannel>("TestShowed");
    ASSERT_NE(hints, nullptr);
    ASSERT_NE(showed, nullptr);
    int raised = 0;
    // The connection is kept in a variable for as long as the test counts. It is declared after
    // `raised`, so it is destroyed first and the handler cannot outlive the number it refers to.
    engine::SignalConnection link = showed->OnRaised().Connect([&] { ++raised; });

    hints->Show();
    EXPECT_EQ(raised, 0) << "level 0: none of these";
    engine::Prefs::SetInt("level", 2);
    // One call handles every hint of the level: both keys are written, also the one of "Money",
    // which raises nothing.
    hints->Show();
    EXPECT_EQ(raised, 2) << "each of the hint's channels once";
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_Upgrade", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_Money", 0), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("tutorial_Era"));
    hints->Show();
    EXPECT_EQ(raised, 2) << "a shown hint stays quiet";

    hints->ResetTutorials();
    // A reset removes the key altogether and does not store 0.
    EXPECT_FALSE(engine::Prefs::HasKey("tutorial_Upgrade"));
    hints->Show();
    EXPECT_EQ(raised, 4) << "after a reset it shows again";

    auto* shipped = tw.Content().FindAsset<game::TutorialManager>("TutorialHints");
    ASSERT_NE(shipped, nullptr);
    ASSERT_FALSE(shipped->tutorialData.empty());
    // TutorialName() gives the stored key with its "tutorial_" prefix, not the bare name from the
    // asset.
    EXPECT_EQ(shipped->tutorialData[0].TutorialName(), "tutorial_FirstPlinko");
}

TEST(TutorialHints, AnUnnamedHintIsSkippedAndNamed) {
    engine::test::TestWorld tw;
    tw.AddContentFile("assets/Hints.json", R"({"type": "TutorialManager", "name": "Hints",
        "tutorialData": [{"level": 0}, {"level": 0, "tutorialName": "Steer"}]})");
    tw.LoadSceneJson(R"({"name": "Game", "children": []})");
    auto* hints = tw.Content().FindAsset<game::TutorialManager>("Hints");
    ASSERT_NE(hints, nullptr);
    // Both hints belong to level 0, and the unnamed one comes first, so this also shows that
    // skipping it does not end the loop.
    hints->Show();
    // A hint without a name would otherwise be stored under the bare prefix, a key that all
    // unnamed hints would share.
    EXPECT_FALSE(engine::Prefs::HasKey("tutorial_"));
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_Steer", 0), 1) << "the named one still shows";
    EXPECT_TRUE(tw.Logs().Contains("tutorialData[0] has no tutorialName"));
}

// The shipped flash panel, wired to the shipped channels.
TEST(TutorialPanel, FlashesAtARunStartOnlyAfterTheFirstTutorialAndHidesAfterASecondOfGameTime) {
    Tutorial t;
    auto* start = t.tw.Content().FindAsset<game::EventChannel>("TutorialGameStart");
    auto* hints = t.tw.Content().FindAsset<game::TutorialManager>("TutorialHints");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(hints, nullptr);
    EXPECT_FALSE(t.Shown("FlashHint"));

    start->Raise();
    // A frame passes before the check, so a panel that appeared one frame late would be noticed
    // too.
    t.tw.Step();
    EXPECT_FALSE(t.Shown("FlashHint")) << "not before the first tutorial was shown";

    hints->Show(); // level index 0: the first plinko hint raises FirstTutorialShowed
    // The same signal as before now has an effect: what changed is that the first hint has been
    // shown in between. The panel is up within the call, with no frame needed.
    start->Raise();
    EXPECT_TRUE(t.Shown("FlashHint"));
    t.tw.Advance(0.9f);
    EXPECT_TRUE(t.Shown("FlashHint"));
    // 0.9 s and 0.2 s make 1.1 s, just past the second after which the panel hides.
    t.tw.Advance(0.2f);
    EXPECT_FALSE(t.Shown("FlashHint"));

    // At scale 0 the two seconds advanced below add nothing to game time, so the panel's one
    // second never runs out.
    engine::Time::SetTimeScale(0.0f);
    start->Raise();
    t.tw.Advance(2.0f);
    EXPECT_TRUE(t.Shown("FlashHint")) << "game time: a paused game keeps the hint up";
}
