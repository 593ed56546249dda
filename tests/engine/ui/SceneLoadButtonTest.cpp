// A content-only menu: a button that loads the next scene.
#include "tests/support/TestWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A printf format whose single %s takes the scene name; any other percent sign added to this text
// must be doubled.
constexpr const char* menu = R"({"name": "Menu", "children": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "PlayButton", "components": [
            {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"},
            {"type": "SceneLoadButton", "sceneName": "%s"}]}]}]})";

std::string Menu(const char* sceneName) {
    char json[1024];
    // The name goes in unescaped, so a quote or backslash in it would break the JSON, and text
    // past 1023 characters would be cut off.
    std::snprintf(json, sizeof json, menu, sceneName);
    return json;
}

TEST(SceneLoadButton, AClickLoadsTheNamedSceneInPlaceOfTheMenu) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Menu.json", Menu("Next"));
    tw.AddContentFile("scenes/Next.json", R"({"name": "Next", "children": [{"name": "Track"}]})");
    tw.GetWorld().LoadScene("Menu");
    ASSERT_TRUE(tw.Click("PlayButton"));
    // The result is read only after a step, and one loaded scene shows that the menu was replaced
    // rather than joined.
    tw.Step();
    ASSERT_EQ(tw.GetWorld().LoadedScenes().size(), 1u);
    EXPECT_EQ(tw.GetWorld().ActiveScene()->GetName(), "Next");
}

TEST(SceneLoadButton, WithoutASceneNameItSaysSoAndTheClickDoesNothing) {
    test::TestWorld tw;
    tw.AddContentFile("scenes/Menu.json", Menu(""));
    tw.GetWorld().LoadScene("Menu");
    // The message is already logged once the scene has loaded, before any click.
    EXPECT_TRUE(tw.Logs().Contains("sceneName is empty"));
    tw.Click("PlayButton");
    tw.Step();
    EXPECT_EQ(tw.GetWorld().ActiveScene()->GetName(), "Menu");
}

} // namespace
