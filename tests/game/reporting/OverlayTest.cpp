// The developer overlay as shipped (templates/ui/AdminPanel): its FPS switch is stored and brings the
// counter back in later scenes; the counter measures real time over half-second intervals.
#include "engine/core/Core.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/reporting/AdminPanel.h"
#include "game/reporting/FPSContainer.h"
#include "game/reporting/FPSDisplay.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using game::FPSDisplay;

// The dump's "FPSDisplay" object, values as text.
class FpsDump final : public engine::StateWriter {
public:
    // Holds only numbers: integers are widened, booleans become 1 or 0, and strings are dropped.
    std::map<std::string, double> values;
    void Int(std::string_view key, int64_t value) override { Keep(key, static_cast<double>(value)); }
    void Float(std::string_view key, double value) override { Keep(key, value); }
    void Bool(std::string_view key, bool value) override { Keep(key, value ? 1.0 : 0.0); }
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        // Only an object opened at depth 0 decides whether its fields are wanted, so an object
        // nested in another one can't switch the capture on or off.
        if (depth++ == 0) inside = key == "FPSDisplay";
    }
    void EndObject() override { --depth; }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Keep(std::string_view key, double value) {
        // Depth 1 means a direct field of the object. For "FPSDisplay" the opening raises depth
        // from 0 to 1 and "fps" is kept, while a field of an object or array inside it is at depth
        // 2 and ignored.
        if (inside && depth == 1) values[std::string(key)] = value;
    }
    int depth = 0;
    bool inside = false;
};

std::map<std::string, double> DumpFps() {
    FpsDump dump;
    engine::StateRegistry::WriteAll(dump);
    return dump.values;
}

/// A counter with a label of its own, on a screen canvas.
struct Counter {
    engine::test::TestWorld tw;
    engine::Text* label = nullptr;
    FPSDisplay* display = nullptr;

    Counter() {
        engine::GameObject& canvas = tw.Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& go = tw.Create("FPSCounter", &canvas.GetTransform());
        go.AddComponent<engine::RectTransform>();
        label = &go.AddComponent<engine::Text>();
        // A text the display would never write, so the first check also proves that the label has
        // been overwritten.
        label->text = "before";
        display = &go.AddComponent<FPSDisplay>();
        // Assigned before the first frame. A display that runs without a label makes its own, as a
        // later test shows.
        display->textMesh = label;
    }
};

struct OverlayScene {
    engine::test::TestWorld tw;

    OverlayScene() {
        tw.UseContentFolder(engine::test::TestWorld::GameContentRoot());
        tw.AddContentFile("scenes/Overlay.json", R"({"name": "Overlay", "children": [
            {"name": "EventManager", "components": [{"type": "EventManager"}]},
            {"template": "templates/ui/AdminPanel"}]})");
        Load();
    }
    // Loading the same scene again stands for moving on to the next one: the objects are new, and
    // only what is stored outside the scene carries over.
    void Load() {
        tw.GetWorld().LoadScene("Overlay");
        tw.Step();
    }
    [[nodiscard]] engine::GameObject* Find(std::string_view name) {
        std::vector<engine::Transform*> all;
        // The flag includes inactive objects. The closed panel is inactive, and OpenOverlay has to
        // find it to switch it on.
        tw.GetWorld().FindObjectsOfType(all, true);
        for (engine::Transform* t : all)
            if (t->GetGameObject().GetName() == name) return &t->GetGameObject();
        return nullptr;
    }
    [[nodiscard]] bool CounterShown() {
        engine::GameObject* counter = Find("FPSCounter");
        // Asks for the whole chain of parents, so a counter under a switched-off parent counts as
        // not shown, as does a missing one.
        return counter && counter->ActiveInHierarchy();
    }
    /// What the settings sheet does after its presses.
    void OpenOverlay() { Find("AdminPanel")->SetActive(true); }
};

} // namespace

TEST(FPSDisplay, ThirtyFramesInHalfASecondRead60FpsAnd16_67MsWhateverTheTimeScale) {
    for (const float scale : {1.0f, 0.0f, 1.5f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Counter c;
        engine::Time::SetTimeScale(scale);
        // 29 frames of 1/60 s are 0.483 s, just short of the half second. The next frame completes
        // it: 30 frames / 0.5 s = 60 FPS, and 500 ms / 30 = 16.67 ms.
        c.tw.Step(29);
        EXPECT_EQ(c.label->text, "FPS: 0 (0 ms)") << "no interval has ended yet";
        c.tw.Step(1);
        EXPECT_EQ(c.label->text, "FPS: 60 (16.67 ms)");
        EXPECT_FLOAT_EQ(c.display->Fps(), 60.0f);
        EXPECT_FLOAT_EQ(c.display->FrameMS(), 16.67f);
        // The frame that ends an interval also clears the count, so the next interval starts from
        // nothing.
        EXPECT_EQ(c.display->intervalFrameCount, 0);

        // Nine frames of 0.05 s make 0.45 s, so the interval getters already see 9 / 0.45 = 20 FPS
        // while the text still shows the finished interval. The tenth frame reaches 0.5 s and
        // publishes 20 FPS and 50 ms.
        c.tw.Step(9, 1.0f / 20.0f); // slower frames: the running interval moves, the text does not
        EXPECT_EQ(c.label->text, "FPS: 60 (16.67 ms)");
        EXPECT_NEAR(c.display->GetIntervalFPS(), 20.0f, 0.01f);
        EXPECT_NEAR(c.display->GetIntervalFrameMS(), 50.0f, 0.01f);
        EXPECT_EQ(c.display->GetFPSText(), "FPS: 60 (16.67 ms)");
        c.tw.Step(1, 1.0f / 20.0f);
        EXPECT_EQ(c.label->text, "FPS: 20 (50 ms)");
    }
}

TEST(FPSDisplay, ValuesAreRoundedToTwoPlacesWithHalvesToEven) {
    struct Case {
        double value;
        float rounded;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes down to the even 12
    // and 37.5 up to the even 38. Rounding halves upwards would give 0.13 for the first.
    for (const Case c : {Case{16.666666, 16.67f}, Case{0.125, 0.12f}, Case{0.375, 0.38f}, Case{59.995117, 60.0f},
                         Case{144.0, 144.0f}})
        EXPECT_FLOAT_EQ(FPSDisplay::RoundToCents(c.value), c.rounded) << c.value;
    std::string text;
    FPSDisplay::FormatFPSText(59.5f, 16.81f, text);
    EXPECT_EQ(text, "FPS: 59.5 (16.81 ms)");
}

TEST(FPSDisplay, WithoutALabelItDrawsItsOwnInTheGivenCornerSizeAndColour) {
    engine::test::TestWorld tw;
    engine::GameObject& go = tw.Create("Counter");
    FPSDisplay& display = go.AddComponent<FPSDisplay>();
    display.alignment = game::FPSAlignment::Right;
    display.position = {20.0f, 30.0f};
    tw.Step(30);
    engine::Text* label = display.DrawnLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "FPS: 60 (16.67 ms)");
    EXPECT_FLOAT_EQ(label->fontSize, 16.0f);
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->color.g, 1.0f);
    EXPECT_EQ(label->color.r, 0.0f) << "green by default";
    const auto* box = label->GetComponent<engine::RectTransform>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->anchorMin, glm::vec2(1.0f, 1.0f)) << "kept from the top-right corner";
    // The position is a distance inwards from the corner. From the top right, inwards means left
    // and down, so both parts change sign.
    EXPECT_EQ(box->anchoredPosition, glm::vec2(-20.0f, -30.0f));
    EXPECT_EQ(box->sizeDelta, glm::vec2(200.0f, 100.0f));
    EXPECT_EQ(label->alignment, engine::TextAnchor::UpperRight) << "so the text ends 20 px from the edge";
}

TEST(AdminPanel, TheFPSSwitchIsStoredAndBringsTheCounterBackInTheNextScene) {
    OverlayScene o;
    EXPECT_FALSE(o.CounterShown()) << "off on a fresh install";
    EXPECT_EQ(DumpFps()["visible"], 0.0);
    EXPECT_FALSE(o.tw.Click("FPSButton")) << "the overlay is closed";

    o.OpenOverlay();
    ASSERT_TRUE(o.tw.Click("FPSButton"));
    // The fallback of -1 tells a switch that was never stored from one stored as 0.
    EXPECT_EQ(engine::Prefs::GetInt("FPSCounter", -1), 1);
    EXPECT_TRUE(o.CounterShown());
    // The counter has a value only after a full interval, so half a second must pass before the
    // dump is read.
    o.tw.Step(30);
    const auto dump = DumpFps();
    // at() throws on a missing key, so a field that vanished from the dump fails here instead of
    // reading as 0.
    EXPECT_EQ(dump.at("visible"), 1.0);
    EXPECT_NEAR(dump.at("fps"), 60.0, 1e-4);
    EXPECT_NEAR(dump.at("frameMS"), 16.67, 1e-4);

    o.Load();
    EXPECT_TRUE(o.CounterShown()) << "the stored switch shows it without a click";
    EXPECT_FALSE(o.Find("AdminPanel")->ActiveSelf()) << "the overlay itself stays closed";
}

TEST(AdminPanel, WithoutAButtonOrAContainerItSaysSo) {
    engine::test::TestWorld tw;
    game::AdminPanel& panel = tw.Add<game::AdminPanel>("Admin");
    EXPECT_TRUE(tw.Logs().Contains("activateFPS names no button"));
    // Called directly because there is no button to press. The setting must be stored even though
    // no container is there to show the counter.
    panel.ActivateFPS();
    EXPECT_EQ(engine::Prefs::GetInt("FPSCounter", 0), 1) << "stored for the next scene with a counter";
    EXPECT_TRUE(tw.Logs().Contains("no FPSContainer in the scene"));
}
