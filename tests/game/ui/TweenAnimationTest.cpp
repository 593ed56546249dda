// The content-configured fade the panels wait for: it runs its alpha from end to end, tells its
// listeners once per play, turns an overlay that ends transparent off, and never leaves a waiting
// panel stuck when content forgot the graphic.
#include "game/ui/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A scene with one tween on Panel and, beneath it, an Overlay that starts switched off and fully
// transparent. The signal handler keeps a pointer to this object, so a Fade has to stay where it
// was built.
struct Fade {
    engine::test::TestWorld tw;
    game::TweenAnimation* fade = nullptr;
    engine::Image* image = nullptr;
    int completions = 0;
    engine::SignalConnection done;

    // `fields` is pasted straight after the comma that follows the type, so it takes bare key and
    // value pairs without braces, and at least one of them.
    explicit Fade(const char* fields) {
        tw.LoadSceneJson(std::string(R"({"name": "S", "children": [{"name": "Panel", "components": [
            {"type": "TweenAnimation", )") +
                         fields + R"(}], "children": [
            {"name": "Overlay", "active": false, "components": [{"type": "Image", "color": "#00000000"}]}]}]})");
        tw.Step();
        std::vector<game::TweenAnimation*> found;
        // The true takes in inactive objects: the Overlay starts off, and at(0) throws on an empty
        // list.
        tw.GetWorld().FindObjectsOfType(found, true);
        fade = found.at(0);
        std::vector<engine::Image*> images;
        tw.GetWorld().FindObjectsOfType(images, true);
        image = images.at(0);
        done = fade->OnComplete().Connect([this] { ++completions; });
    }
};

} // namespace

TEST(TweenAnimation, FadesItsGraphicInAndTellsOnceAtTheEnd) {
    Fade f(R"("target": "Panel/Overlay", "fromAlpha": 0, "toAlpha": 1, "duration": 0.4)");
    f.fade->Play();
    EXPECT_TRUE(f.image->GetGameObject().ActiveSelf()) << "playing shows the overlay";
    f.tw.Advance(0.2f);
    // Halfway through 0.4 s. The bounds are wide, so they fix no exact curve.
    EXPECT_GT(f.image->color.a, 0.2f);
    EXPECT_LT(f.image->color.a, 0.95f);
    EXPECT_TRUE(f.fade->IsPlaying());
    EXPECT_EQ(f.completions, 0);
    f.tw.Advance(0.25f);
    EXPECT_FLOAT_EQ(f.image->color.a, 1.0f);
    EXPECT_EQ(f.completions, 1);
    EXPECT_TRUE(f.image->GetGameObject().ActiveSelf());
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.completions, 1);
}

TEST(TweenAnimation, AFadeOutTurnsItsOverlayOffAndAReplayStartsAgainFromTheStart) {
    Fade f(R"("target": "Panel/Overlay", "fromAlpha": 1, "toAlpha": 0, "duration": 0.3)");
    f.fade->Play();
    f.tw.Advance(0.2f);
    f.fade->Play(); // the running one is dropped without telling
    EXPECT_FLOAT_EQ(f.image->color.a, 1.0f);
    f.tw.Advance(0.35f);
    // Had the first play lived on, it would have ended 0.1 s into this stretch and made the count
    // 2.
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(f.image->GetGameObject().ActiveSelf()) << "an invisible overlay is not drawn";
}

TEST(TweenAnimation, WithoutAGraphicItStillTakesItsTimeAndCompletesReportedOnce) {
    Fade f(R"("duration": 0.3)");
    f.fade->Play();
    f.tw.Advance(0.2f);
    EXPECT_EQ(f.completions, 0);
    f.tw.Advance(0.15f);
    EXPECT_EQ(f.completions, 1);
    f.fade->Play();
    f.tw.Advance(0.35f);
    EXPECT_EQ(f.completions, 2);
    // Two plays have run by now, yet the warning came once.
    EXPECT_EQ(f.tw.Logs().Count(engine::LogLevel::Warning, "no target graphic"), 1);
}
