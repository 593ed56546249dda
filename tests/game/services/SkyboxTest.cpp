// Scenery: each era's sky and fog from the shipped rig, clamped to the lists; the zone colours kept
// under "_zone_color"; a camera's aspect forced from a shared value.
#include "engine/render/Material.h"
#include "tests/game/services/SceneryFixture.h"

#include <gtest/gtest.h>

#include <string>

using scenerytest::Dumped;
using scenerytest::Rig;

namespace {

// Checks that the stored era index picks the sky and fog, that zone colours follow a stored zone
// index, and that a camera takes its aspect from a shared float. The era cases run the shipped rig
// through Rig, which stores the index before the rig is made and then steps one frame. The other
// tests build small scenes from JSON or by hand. Results are read from RenderSettings and Camera,
// and bad setups are recognised by a warning in the captured log.
struct EraCase {
    int storedEra;
    const char* sky;
};

class SkyboxByEra : public testing::TestWithParam<EraCase> {};

} // namespace

TEST_P(SkyboxByEra, UsesTheErasSkyClampedToTheList) {
    Rig r(GetParam().storedEra);
    ASSERT_NE(r.settings->SkyMaterial(), nullptr);
    EXPECT_EQ(r.settings->SkyMaterial()->GetName(), GetParam().sky);
    auto* skybox = game::SkyboxManager::Instance();
    ASSERT_NE(skybox, nullptr);
    // The fog index is held to 0..3, so era 6 reads entry 3 and era -4 entry 0. The max has to
    // come before the cast, because a negative int turned into size_t would become a huge index
    // and end up at 3.
    EXPECT_EQ(r.settings->fogColor,
              skybox->fogColors[std::min<size_t>(static_cast<size_t>(std::max(GetParam().storedEra, 0)), 3)]);
    // The dumped era has a wider range than the sky list: a stored 6 is dumped as 6 although it
    // shows the last sky, while -4 is dumped as 0.
    EXPECT_EQ(Dumped("Skybox.era"), std::to_string(std::clamp(GetParam().storedEra, 0, 8)));
    EXPECT_EQ(r.tw.Logs().Count(engine::LogLevel::Warning), 0);
}

// Eras 3 and 6 share the last sky and -4 gets the first, which covers both ends of the clamp.
INSTANTIATE_TEST_SUITE_P(Eras, SkyboxByEra,
                         testing::Values(EraCase{0, "SkySling"}, EraCase{1, "SkyBow"},
                                         EraCase{2, "SkyCrossbow"}, EraCase{3, "SkyGun"},
                                         EraCase{6, "SkyGun"}, EraCase{-4, "SkySling"}));

TEST(SkyboxManager, TwoSkiesInEraTwoUseTheSecondAndAnEmptyListKeepsTheScenesSky) {
    engine::test::TestWorld tw;
    tw.AddContentFile("assets/Skies.json", R"([
        {"type": "Material", "name": "A", "shader": "Sky"}, {"type": "Material", "name": "B", "shader": "Sky"}])");
    // Index 2 is one past the end of a list of two, so it is held to 1, which is sky B.
    engine::Prefs::SetInt("_YEAR", 2);
    auto& settings = tw.Add<engine::RenderSettings>("Render Settings");
    const engine::Color fog = settings.fogColor;
    tw.Instantiate(R"({"name": "Sky", "components": [{"type": "SkyboxManager", "skyboxes": ["A", "B"]}]})");
    // A second manager with no skies in the same world: it warns under its own name and must leave
    // sky B in place.
    tw.Instantiate(R"({"name": "Empty", "components": [{"type": "SkyboxManager"}]})");
    tw.Step();
    ASSERT_NE(settings.SkyMaterial(), nullptr);
    EXPECT_EQ(settings.SkyMaterial()->GetName(), "B");
    EXPECT_EQ(settings.fogColor, fog) << "no fog colours: the fog stays";
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Warning, "\"Empty\": skyboxes is empty"), 1);
}

TEST(SkyboxManager, WithoutRenderSettingsItSaysSoAndNothingBreaks) {
    engine::test::TestWorld tw;
    tw.Instantiate(R"({"name": "Sky", "components": [{"type": "SkyboxManager"}]})");
    tw.Step();
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Warning, "has no RenderSettings"), 1);
}

namespace {

struct ZoneScene {
    engine::test::TestWorld tw;
    engine::Camera* camera = nullptr;
    engine::RenderSettings* settings = nullptr;
    // Held by value and not added as a component, so the tests call its methods directly and no
    // frame has to be stepped.
    game::Zoning zoning;

    ZoneScene() {
        engine::GameObject& main = tw.Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        settings = &tw.Add<engine::RenderSettings>("Render Settings");
        // Each zone has its own colour in both lists, so a wrong index shows up in the comparison.
        zoning.skyboxColors = {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1},
                               engine::Color{0, 0, 1, 1}};
        zoning.fogColors = {engine::Color{0.1f, 0, 0, 1}, engine::Color{0, 0.1f, 0, 1},
                            engine::Color{0, 0, 0.1f, 1}};
    }
};

} // namespace

TEST(Zoning, StoredIndexStepsThroughTheZonesAndWraps) {
    ZoneScene z;
    EXPECT_EQ(z.zoning.GetColorIndex(), 0);
    // From 0 the index goes to 1 and 2; the next step would be 3, past the three zones, so it
    // returns to 0.
    for (int expected : {1, 2, 0, 1}) {
        z.zoning.IncreaseColorIndex();
        // The default of -1 is no zone index, so a key that was never written cannot pass as a
        // stored 0.
        EXPECT_EQ(engine::Prefs::GetInt("_zone_color", -1), expected);
        EXPECT_EQ(z.zoning.GetColorIndex(), expected);
    }
    // The loop ended at index 1, so the second colour of each list is applied.
    z.zoning.ChangeSkin();
    EXPECT_EQ(z.camera->backgroundColor, z.zoning.skyboxColors[1]);
    EXPECT_EQ(z.settings->fogColor, z.zoning.fogColors[1]);
    EXPECT_NE(engine::PrefKeys::Find("_zone_color"), nullptr) << "--pref-int accepts the key";
}

TEST(Zoning, AStoredIndexBeyondTheListsChangesNothingAndSaysSo) {
    ZoneScene z;
    engine::Prefs::SetInt("_zone_color", 7);
    // Copies taken before the call, to show that neither colour is touched when the index has no
    // entry.
    const engine::Color background = z.camera->backgroundColor, fog = z.settings->fogColor;
    z.zoning.ChangeSkin();
    EXPECT_EQ(z.camera->backgroundColor, background);
    EXPECT_EQ(z.settings->fogColor, fog);
    EXPECT_EQ(z.tw.Logs().Count(engine::LogLevel::Warning, "zone 7"), 1);
    // The step from 7 gives 8, which is past the end and becomes 0. It is not a remainder, which
    // would be 8 % 3 = 2.
    z.zoning.IncreaseColorIndex();
    EXPECT_EQ(z.zoning.GetColorIndex(), 0) << "past the end wraps to the first zone";
}

TEST(Zoning, SaveColorsKeepsTheScenesColoursGrowingTheLists) {
    ZoneScene z;
    z.camera->backgroundColor = engine::Color{0.2f, 0.3f, 0.4f, 1};
    z.settings->fogColor = engine::Color{0.5f, 0.6f, 0.7f, 1};
    // Slot 4 lies beyond the three entries, so both lists grow to 4 + 1 = 5 before the colours are
    // stored.
    z.zoning.SaveColors(4);
    ASSERT_EQ(z.zoning.skyboxColors.size(), 5u);
    ASSERT_EQ(z.zoning.fogColors.size(), 5u);
    EXPECT_EQ(z.zoning.skyboxColors[4], z.camera->backgroundColor);
    EXPECT_EQ(z.zoning.fogColors[4], z.settings->fogColor);
    z.zoning.SaveColors(-1);
    EXPECT_EQ(z.tw.Logs().Count(engine::LogLevel::Warning, "SaveColors(-1)"), 1);
}

TEST(CameraAspectSetter, ForcesTheSharedAspectWhenCreated) {
    engine::test::TestWorld tw;
    tw.AddContentFile("assets/Aspect.json",
                      R"({"type": "FloatVariable", "name": "Portrait", "value": 0.5625})");
    engine::GameObject* go = tw.Instantiate(R"({"name": "Cam", "components": [
        {"type": "Camera"}, {"type": "CameraAspectSetter", "aspect": "Portrait", "camera": ""}]})");
    ASSERT_NE(go, nullptr);
    // No frame has been stepped: the aspect is already set when Instantiate returns.
    EXPECT_FLOAT_EQ(go->GetComponent<engine::Camera>()->aspect, 0.5625f);
    tw.Instantiate(
        R"({"name": "Bare", "components": [{"type": "Camera"}, {"type": "CameraAspectSetter", "camera": ""}]})");
    EXPECT_EQ(tw.Logs().Count(engine::LogLevel::Warning, "aspect names no FloatVariable"), 1);
}
