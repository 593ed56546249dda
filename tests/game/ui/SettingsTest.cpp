// The settings sheet through the shipped interface: opening and closing from the settings button, the
// sound and vibration switches (stored, and obeyed by the sound and haptic managers), the admin
// button's count, and the restart.
#include "engine/audio/Audio.h"
#include "engine/haptics/Haptics.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticManager.h"
#include "game/ui/SettingsMenu.h"
#include "tests/game/ui/PanelsFixture.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

using game::SettingsMenu;
using uitest::Panels;

namespace {

// The shipped interface with the sound and haptic managers beside it, as the main scene has them.
struct Sheet {
    // Declared first because the constructor's body works on the world inside it. The three
    // pointers below refer to components owned by that world, so after a scene reload `menu` has
    // to be looked up again.
    Panels p;
    SettingsMenu* menu = nullptr;
    game::AudioManager* audio = nullptr;
    game::HapticManager* haptics = nullptr;

    // The order matters: the fixture stores the preferences and loads the scene, then the two
    // managers are added, and only then is LevelLoaded raised, so that they are there to hear it.
    explicit Sheet(std::initializer_list<std::pair<const char*, int>> prefs = {}) : p(prefs) {
        engine::GameObject* go = p.tw.Instantiate(R"({"name": "Audio", "components": [
            {"type": "AudioSource"},
            {"type": "AudioManager", "audioSource": "", "sfx": [{"audioType": "Money", "Clip": "coin"}]}]})");
        audio = go->GetComponent<game::AudioManager>();
        haptics = &p.tw.Add<game::HapticManager>("Haptics");
        p.Bus().RaiseEvent(game::GameEvent::LevelLoaded); // the managers read the stored switches
        // `menu` stays null when there is no sheet. The first test asserts that it was found, and
        // LocalY relies on it without a check.
        engine::GameObject* sheet = p.Find("Sheet");
        menu = sheet ? sheet->GetComponent<SettingsMenu>() : nullptr;
    }

    // A name that is not found counts as inactive, so a false answer is also given for an object
    // that does not exist.
    [[nodiscard]] bool Active(std::string_view name) {
        engine::GameObject* go = p.Find(name);
        return go && go->ActiveInHierarchy();
    }
    /// "on" or "off" as the switch's icons show it; "both" or "none" when they disagree.
    [[nodiscard]] std::string Icons(std::string_view button) {
        engine::GameObject* go = p.Find(button);
        if (!go) return "<no " + std::string(button) + ">";
        engine::Transform* icons = go->GetTransform().Find("Icons");
        if (!icons) return "<no icons>";
        const engine::Transform* on = icons->Find("On");
        const engine::Transform* off = icons->Find("Off");
        // ActiveSelf reads the icon's own flag, so the answer does not depend on whether the sheet
        // around it is visible. A missing icon counts as switched off.
        const bool a = on && on->GetGameObject().ActiveSelf();
        const bool b = off && off->GetGameObject().ActiveSelf();
        return a && !b ? "on" : b && !a ? "off" : a ? "both" : "none";
    }
    [[nodiscard]] float LocalY() const { return menu->GetTransform().LocalPosition().y; }
    // Waits 0.3 s so that the slide is over before the caller goes on. The function returns void
    // because gtest's ASSERT macros need it, and a failed click leaves only this function: the
    // calling test runs on.
    void Open() {
        ASSERT_TRUE(p.tw.Click("SettingsButton"));
        p.tw.Advance(0.3f);
    }
};

} // namespace

TEST(SettingsSheet, StartsPutAwayAndTheSettingsButtonOpensAndClosesIt) {
    Sheet s;
    ASSERT_NE(s.menu, nullptr);
    s.p.tw.Step();
    EXPECT_FALSE(s.menu->toggleSettingsPanel);
    EXPECT_FALSE(s.Active("Content"));
    EXPECT_FALSE(s.Active("Fader"));
    EXPECT_FLOAT_EQ(s.LocalY(), SettingsMenu::ClosedY);

    // The flag, the content and the dimming are checked right after the click, with no extra
    // frame. Just the sheet's position takes time.
    ASSERT_TRUE(s.p.tw.Click("SettingsButton"));
    EXPECT_TRUE(s.menu->toggleSettingsPanel);
    EXPECT_TRUE(s.Active("Content"));
    EXPECT_TRUE(s.Active("Fader"));
    // Three frames land in the middle of the slide. The closed position has the larger y, so an
    // opening sheet moves towards smaller values and must lie strictly between the two ends here.
    s.p.tw.Step(3);
    EXPECT_GT(s.LocalY(), SettingsMenu::OpenY) << "it slides";
    EXPECT_LT(s.LocalY(), SettingsMenu::ClosedY);
    s.p.tw.Advance(0.3f);
    EXPECT_FLOAT_EQ(s.LocalY(), SettingsMenu::OpenY);
    EXPECT_EQ(s.p.ShownPanels(), "Main+InGame") << "the panels stay as they were";

    ASSERT_TRUE(s.p.tw.Click("SettingsButton")) << "the settings button stays on top of the dimming";
    // Closing is not the mirror of opening: the flag and the dimming switch at once, but the
    // content has to stay active until the slide ends, or the sheet would vanish instead of moving
    // away.
    EXPECT_FALSE(s.menu->toggleSettingsPanel);
    EXPECT_FALSE(s.Active("Fader")) << "the dimming goes at once";
    EXPECT_TRUE(s.Active("Content")) << "the content leaves with the slide";
    s.p.tw.Advance(0.3f);
    EXPECT_FALSE(s.Active("Content"));
    EXPECT_FLOAT_EQ(s.LocalY(), SettingsMenu::ClosedY);
    EXPECT_FALSE(s.p.Run().IsGameStarted()) << "taps on the interface start no run";
}

TEST(SettingsSheet, TheCrossAndATapOnTheDimmingCloseIt) {
    {
        Sheet s;
        s.Open();
        ASSERT_TRUE(s.p.tw.Click("CloseButton"));
        s.p.tw.Advance(0.3f);
        EXPECT_FALSE(s.menu->toggleSettingsPanel);
        EXPECT_FALSE(s.Active("Content"));
    }
    {
        Sheet s;
        s.Open();
        // Touch positions count y downwards from the top, so 300 and 480 lie on the sheet and 900
        // lies below it. The first two taps must not fall through to the dimming behind the sheet,
        // which would close it.
        s.p.tw.Touch().Tap({270.0f, 300.0f}); // on the sheet, by its title
        s.p.tw.Advance(0.3f);
        EXPECT_TRUE(s.menu->toggleSettingsPanel) << "a tap on the sheet itself does not close it";
        s.p.tw.Touch().Tap({270.0f, 480.0f}); // between the two switches
        EXPECT_TRUE(s.menu->toggleSettingsPanel);
        s.p.tw.Touch().Tap({270.0f, 900.0f}); // below the sheet, on the dimming
        s.p.tw.Advance(0.3f);
        EXPECT_FALSE(s.menu->toggleSettingsPanel);
        EXPECT_FALSE(s.Active("Content"));
        EXPECT_FALSE(s.p.Run().IsGameStarted()) << "the tap that closes the sheet starts no run";
    }
}

TEST(SettingsSheet, ReopenedWhileClosingItStaysOpen) {
    Sheet s;
    s.Open();
    s.menu->CloseSettingsPanel();
    // Three frames leave the closing slide unfinished when the sheet is opened again. If the step
    // that hides the content at the end of a close still ran, the sheet would be open but empty;
    // 0.4 s is long enough to see that.
    s.p.tw.Step(3);
    s.menu->OpenSettingsPanel();
    s.p.tw.Advance(0.4f);
    EXPECT_TRUE(s.Active("Content")) << "the cut-off close does not hide the reopened content";
    EXPECT_FLOAT_EQ(s.LocalY(), SettingsMenu::OpenY);
}

TEST(SettingsSheet, SwitchesShowTheStoredChoices) {
    // A missing value means on, and a stored 2 reads as off, so a switch is not on just because
    // its number is not zero.
    const struct {
        int sound, haptic; // -1: not stored
        const char* soundIcon;
        const char* hapticIcon;
    } cases[] = {{-1, -1, "on", "on"}, {0, -1, "off", "on"}, {-1, 0, "on", "off"}, {2, 1, "off", "on"}};
    for (const auto& c : cases) {
        // Each row needs its own world with nothing stored: the third row expects the sound on
        // although the second stored 0.
        Sheet s;
        // Stored before the sheet is enabled again (a new scene reads them the same way).
        if (c.sound >= 0) engine::Prefs::SetInt("Sound", c.sound);
        if (c.haptic >= 0) engine::Prefs::SetInt("Haptic", c.haptic);
        // The sheet was already enabled when the fixture loaded the scene, before the values above
        // were stored. Switching its object off and on makes it read them again.
        s.menu->GetGameObject().SetActive(false);
        s.menu->GetGameObject().SetActive(true);
        s.Open();
        EXPECT_EQ(s.Icons("SoundButton"), c.soundIcon) << c.sound;
        EXPECT_EQ(s.Icons("HapticButton"), c.hapticIcon) << c.haptic;
    }
}

TEST(SettingsSheet, TheSoundSwitchIsStoredAndMutesTheSound) {
    Sheet s;
    s.Open();
    ASSERT_TRUE(s.p.tw.Click("SoundButton"));
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(s.Icons("SoundButton"), "off");
    EXPECT_TRUE(s.audio->Muted());
    // A muted sound is still recorded as played, so the test looks at the record's muted flag and
    // does not expect an empty list.
    s.audio->Play(game::AudioType::Money);
    std::vector<engine::PlayedSound> played;
    s.p.tw.GetWorld().Service<engine::AudioSystem>().Recent(60.0, played);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].muted);

    s.p.tw.Advance(0.3f);
    ASSERT_TRUE(s.p.tw.Click("SoundButton"));
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(s.Icons("SoundButton"), "on");
    EXPECT_FALSE(s.audio->Muted());
}

TEST(SettingsSheet, TheVibrationSwitchStopsVibrationsAtOnce) {
    Sheet s;
    auto& device = s.p.tw.GetWorld().Service<engine::HapticSystem>();
    // With nothing stored the vibration goes through, which gives a count of 1 to compare with
    // later.
    s.haptics->HapticFeedback(game::HapticType::Medium);
    ASSERT_EQ(device.TotalPlays(), 1u);
    s.Open();
    ASSERT_TRUE(s.p.tw.Click("HapticButton"));
    EXPECT_EQ(engine::Prefs::GetInt("Haptic", -1), 0);
    EXPECT_EQ(s.Icons("HapticButton"), "off");
    s.haptics->HapticFeedback(game::HapticType::Medium);
    EXPECT_EQ(device.TotalPlays(), 1u);
    s.p.tw.Advance(0.3f);
    ASSERT_TRUE(s.p.tw.Click("HapticButton"));
    // The total goes from 1 to 2 and not to 3, so the vibration refused while the switch was off
    // was dropped and not kept for later.
    s.haptics->HapticFeedback(game::HapticType::Light);
    EXPECT_EQ(device.TotalPlays(), 2u);
    EXPECT_EQ(s.Icons("HapticButton"), "on");
}

// Uses the plain fixture and not Sheet, because Sheet raises LevelLoaded and this case has to
// press the switch before that event.
TEST(SettingsSheet, AStoredSwitchPressedBeforeTheLevelLoadsFlipsWhatTheSheetShows) {
    // A new scene: the managers are enabled with the stored choice but the level has not loaded yet.
    Panels p({{"Sound", 0}});
    engine::GameObject* go = p.tw.Instantiate(R"({"name": "Audio", "components": [
        {"type": "AudioSource"}, {"type": "AudioManager", "audioSource": ""}]})");
    ASSERT_NE(go, nullptr);
    auto* menu = p.Find("Sheet")->GetComponent<SettingsMenu>();
    ASSERT_FALSE(menu->soundState);
    // From a stored 0 the press must give 1. The sheet's own state decides the new value, so what
    // is stored cannot disagree with what is displayed, even if the audio manager still holds
    // another state.
    menu->ToggleSound();
    EXPECT_TRUE(menu->soundState);
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 1) << "stored as the sheet now shows it";
}

TEST(SettingsSheet, TwoQuickPressesCutTheFirstPopAndEndWhereTheyStarted) {
    Sheet s;
    s.Open();
    // The pop scales the holder of both icons, so it looks the same whichever icon is showing.
    engine::Transform* holder = s.p.Find("SoundButton")->GetTransform().Find("Icons");
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(s.p.tw.Click("SoundButton"));
    // Four frames are enough to be inside the pop and not at its end. The assertion below makes
    // sure of it, since the test proves nothing if the icon is already at rest.
    s.p.tw.Step(4);
    ASSERT_NE(holder->LocalScale(), glm::vec3(1.0f)) << "the icon pops";
    // Calls the method directly, so the scale is read straight after the press. It has to be back
    // at 1 by then: a second pop starting from a half-grown icon could take that size for its
    // resting one.
    s.menu->ToggleSound();
    EXPECT_EQ(holder->LocalScale(), glm::vec3(1.0f)) << "the first pop is cut off at rest";
    s.p.tw.Advance(0.35f);
    EXPECT_EQ(holder->LocalScale(), glm::vec3(1.0f));
    // Two presses cancel out, on to off to on, so the stored value, the icon and the manager must
    // all be back at on.
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(s.Icons("SoundButton"), "on");
    EXPECT_FALSE(s.audio->Muted());
}

TEST(SettingsSheet, TheAdminCountSurvivesClosingAndRestartsOnceItOpensTheOverlay) {
    Sheet s;
    engine::GameObject& overlay = s.p.tw.Create("Overlay");
    overlay.SetActive(false);
    s.menu->adminPanel = &overlay;
    s.Open();
    // Stops one press short of the limit, so that the single press after reopening decides the
    // outcome.
    for (int i = 0; i < SettingsMenu::AdminPressesToOpen - 1; ++i)
        ASSERT_TRUE(s.p.tw.Click("AdminButton"));
    EXPECT_FALSE(overlay.ActiveSelf());

    s.menu->CloseSettingsPanel();
    s.p.tw.Advance(0.3f);
    // Closing and re-enabling are the two moments at which a count might be cleared. The count
    // must come through both.
    s.menu->GetGameObject().SetActive(false);
    s.menu->GetGameObject().SetActive(true);
    s.Open();
    EXPECT_EQ(s.menu->adminPanelClickCount, SettingsMenu::AdminPressesToOpen - 1);
    ASSERT_TRUE(s.p.tw.Click("AdminButton"));
    EXPECT_TRUE(overlay.ActiveSelf()) << "the last press opens the overlay";
    EXPECT_EQ(s.menu->adminPanelClickCount, 0);

    overlay.SetActive(false);
    // After the overlay has opened, a full round is needed again: one press fewer than the limit
    // does nothing, and the next one opens it.
    for (int i = 0; i < SettingsMenu::AdminPressesToOpen - 1; ++i)
        s.menu->adminPanelButton->Click();
    EXPECT_FALSE(overlay.ActiveSelf()) << "the count starts again from 0";
    s.menu->adminPanelButton->Click();
    EXPECT_TRUE(overlay.ActiveSelf());
}

TEST(SettingsSheet, WithoutAnOverlayTheAdminButtonSaysSoAndCountsOn) {
    Sheet s;
    s.Open();
    for (int i = 0; i < SettingsMenu::AdminPressesToOpen; ++i)
        ASSERT_TRUE(s.p.tw.Click("AdminButton"));
    // Even with nothing to open, the last press brings the count back to 0, and the message in the
    // log is the only sign of it.
    EXPECT_EQ(s.menu->adminPanelClickCount, 0);
    EXPECT_TRUE(s.p.tw.Logs().Contains("adminPanel is not set"));
}

TEST(SettingsSheet, RestartPlaysTheSameLevelAgain) {
    Sheet s({{"LevelIndexKey", 1}});
    s.p.Run().StartGame();
    s.Open();
    ASSERT_TRUE(s.p.tw.Click("SettingsRestartButton"));
    s.p.tw.Step();
    // The fixture's counter starts at -1 and the first load raises it to 0, so 1 means exactly one
    // restart.
    EXPECT_EQ(s.p.reloads, 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndexKey", -1), 1);
    EXPECT_EQ(s.p.ShownPanels(), "Main+InGame");
    // The reload built a new sheet, and `s.menu` belongs to the scene that is gone. It must not be
    // used from here on.
    SettingsMenu* fresh = s.p.Find("Sheet")->GetComponent<SettingsMenu>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->toggleSettingsPanel) << "the new scene's sheet starts put away";
}

TEST(SettingsSheet, TheDumpShowsWhetherItIsOpenAndBothSwitches) {
    // A small reader that keeps the booleans of the "Settings" object and ignores the rest. It
    // tracks no depth: any object that ends clears the flag, which is enough for values written
    // directly inside "Settings".
    struct Flags final : engine::StateWriter {
        std::map<std::string, bool> bools;
        bool inSettings = false;
        void Int(std::string_view, int64_t) override {}
        void Float(std::string_view, double) override {}
        void Bool(std::string_view key, bool value) override {
            if (inSettings) bools[std::string(key)] = value;
        }
        void String(std::string_view, std::string_view) override {}
        void BeginObject(std::string_view key) override { inSettings = key == "Settings"; }
        void EndObject() override { inSettings = false; }
        void BeginArray(std::string_view) override {}
        void EndArray() override {}
    };
    Sheet s({{"Haptic", 0}});
    s.Open();
    Flags flags;
    engine::StateRegistry::WriteAll(flags);
    // The whole map is compared, so an extra boolean in the object would fail too. Haptics are off
    // through the stored 0, and sound is on because nothing was stored for it.
    EXPECT_EQ(flags.bools, (std::map<std::string, bool>{{"haptics", false}, {"open", true}, {"sound", true}}));
}

TEST(SettingsMenu, AnUnwiredSheetSaysWhatIsMissingAndStillKeepsTheChoice) {
    // A bare world without a scene or managers. Each call below meets something that is not there
    // and must report it and carry on.
    engine::test::TestWorld tw;
    engine::GameObject* go = tw.Instantiate(R"({"name": "Bare", "components": [{"type": "SettingsMenu"}]})");
    ASSERT_NE(go, nullptr);
    auto* menu = go->GetComponent<SettingsMenu>();
    menu->OpenSettingsPanel();
    menu->ToggleSound();
    menu->ToggleHaptic();
    menu->RestartLevel();
    tw.Advance(0.3f);
    // An unset switch counts as on, so one press stores 0, even with no icons to change and no
    // manager to tell.
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Haptic", -1), 0);
    for (const char* missing : {"soundSprites", "settingsRoot", "no AudioManager", "no HapticManager",
                                "no SceneManager"})
        EXPECT_TRUE(tw.Logs().Contains(missing)) << missing;
    EXPECT_TRUE(tw.Logs().Contains("\"Bare\"")) << "the messages name the object";
}
