// The band: where riders land and which area they ride to, and the belt that wears its era's
// material and scrolls it a fixed step every frame.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/YearManager.h"
#include "game/minigames/BandAnimation.h"
#include "tests/game/minigames/MinigameFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::BandAnimation;
using game::GameEvent;

namespace {

// A belt with `materials` era materials M0.., each starting at texture offset (0, 0.25).
struct Belt {
    test::TestWorld tw;
    BandAnimation* belt = nullptr;
    MeshRenderer* renderer = nullptr;

    // Order matters here: the config, the materials and the stored era are all in place before
    // LoadGame builds the scene that uses them.
    explicit Belt(int era, int materials, float speed = 5.0f) {
        gametest::AddCoreAssets(tw, R"("BandTileAnimationSpeed": )" + std::to_string(speed));
        std::string assets = "[";
        std::string names;
        for (int i = 0; i < materials; ++i) {
            // The quotes are part of `name`, so the same string serves as the asset's name and as
            // an entry in the component's material list.
            const std::string name = "\"M" + std::to_string(i) + "\"";
            // A comma goes before each entry but the first. With `materials` at 0 both lists come
            // out empty and still parse, which the test without materials relies on.
            assets += std::string(i ? ", " : "") + R"({"type": "Material", "name": )" + name +
                      R"(, "mainTextureOffset": [0, 0.25]})";
            names += std::string(i ? ", " : "") + name;
        }
        tw.AddContentFile("materials/Belts.json", assets + "]");
        Prefs::SetInt("_YEAR", era);
        gametest::LoadGame(tw, R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
            {"name": "Belt", "components": [{"type": "MeshRenderer", "primitive": "Plane"},
              {"type": "BandAnimation", "bandRenderer": "Belt", "bandMaterials": [)" +
                                   names + "]}]}");
        // The pointers stay null if the belt was not created, so a test can assert on them before
        // use.
        GameObject* go = tw.GetScene().FindRoot("Belt");
        belt = go ? go->GetComponent<BandAnimation>() : nullptr;
        renderer = go ? go->GetComponent<MeshRenderer>() : nullptr;
    }
    // Returns the listed material itself, not a copy, so a test sees what the belt writes to it.
    // `i` must be below the number of materials; it isn't checked.
    [[nodiscard]] Material& Era(int i) const { return *belt->bandMaterials[static_cast<size_t>(i)]; }
    [[nodiscard]] float OffsetY(int i) const { return Era(i).GetTextureOffset("_MainTex").y; }
};

struct EraCase {
    int era;
    int materials;
    int shown;
};

class BeltEra : public testing::TestWithParam<EraCase> {};

} // namespace

// The index is the era, capped at the last material: era 2 of 4 wears M2, era 2 of 2 wears M1, era
// 3 of 1 wears M0.
TEST_P(BeltEra, WearsTheMaterialOfTheEraOrTheLastOneListed) {
    const EraCase c = GetParam();
    Belt f(c.era, c.materials);
    ASSERT_NE(f.belt, nullptr);
    f.tw.Step();
    EXPECT_EQ(f.belt->currentYear, c.shown);
    // Compares addresses: the renderer must hold the shared asset itself, since that is the one
    // being scrolled.
    EXPECT_EQ(f.renderer->SharedMaterial(), &f.Era(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Eras, BeltEra, testing::Values(EraCase{0, 4, 0}, EraCase{2, 4, 2}, EraCase{2, 2, 1}, EraCase{3, 1, 0}),
    [](const auto& info) {
        // Gives readable case names such as Era2Of4; they must be unique and hold only letters,
        // digits and underscores.
        return "Era" + std::to_string(info.param.era) + "Of" + std::to_string(info.param.materials);
    });

// A speed of 5 moves the offset by 5 / 100 = 0.05 a frame. The first frame does not scroll yet, so
// 0.25 holds, then 0.20 and 0.15 follow, and ten more frames give 0.15 - 0.50 = -0.35. The offset
// runs below zero without wrapping.
TEST(BandAnimation, ScrollsItsEraMaterialByAFixedStepEveryFrameWhateverTheFrameTime) {
    Belt f(1, 3, 5.0f);
    f.tw.Step();
    EXPECT_FLOAT_EQ(f.OffsetY(1), 0.25f) << "it starts from the material's own offset";
    f.tw.Step();
    EXPECT_NEAR(f.OffsetY(1), 0.20f, 1e-5f);
    f.tw.Step(1, 1.0f / 20.0f);
    EXPECT_NEAR(f.OffsetY(1), 0.15f, 1e-5f) << "per frame, not per second";
    f.tw.Step(10);
    EXPECT_NEAR(f.OffsetY(1), -0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(f.OffsetY(0), 0.25f) << "the other eras stay";
}

TEST(BandAnimation, DisablingResetsEveryEraMaterialAndEnablingScrollsAgain) {
    Belt f(0, 2, 5.0f);
    f.tw.Step(4);
    f.belt->GetGameObject().SetActive(false);
    // The reset goes to zero, not back to the authored 0.25, and it includes the material of era
    // 1, which this belt was not wearing.
    EXPECT_EQ(f.Era(0).GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    EXPECT_EQ(f.Era(1).GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    f.tw.Step(3);
    EXPECT_EQ(f.OffsetY(0), 0.0f);

    f.belt->GetGameObject().SetActive(true);
    f.tw.Step(3);
    // Three frames make only two steps, 2 * 0.05 = 0.10 down from zero, because the first frame
    // after enabling does not scroll, just as after loading.
    EXPECT_NEAR(f.OffsetY(0), -0.10f, 1e-5f);
}

TEST(BandAnimation, WithoutMaterialsItIsReportedAndLeavesTheBeltAsItIs) {
    Belt f(0, 0);
    f.tw.Step(2);
    // Two frames have run, but the error must be logged once, not once per frame.
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "bandMaterials is empty"), 1);
    EXPECT_EQ(f.belt->CurrentMaterial(), nullptr);
}

TEST(BandManager, RidersLandAtTheBandAndRideToTheCurrentArea) {
    minigametest::Flow f(2);
    EXPECT_EQ(f.band->GetBandPosition(), minigametest::BandAt);
    GameObject& track = f.tw.Create("Track");
    track.GetTransform().SetPosition({0.0f, 1.0f, 100.0f});
    // Passing false keeps the local position, so the band moves along with its new parent and its
    // world position shifts by the track's.
    f.band->GetTransform().SetParent(&track.GetTransform(), false);
    EXPECT_EQ(f.band->GetBandPosition(), minigametest::BandAt + glm::vec3(0.0f, 1.0f, 100.0f))
        << "world position";

    // Each exit moves on to the next area. With two areas the second exit has nowhere to go, so
    // the answer stays at the last one.
    EXPECT_EQ(f.band->GetMinigamePos(), &f.AreaAt(0).GetTransform());
    f.Raise(GameEvent::MinigameExit);
    EXPECT_EQ(f.band->GetMinigamePos(), &f.AreaAt(1).GetTransform());
    f.Raise(GameEvent::MinigameExit);
    EXPECT_EQ(f.band->GetMinigamePos(), &f.AreaAt(1).GetTransform());
}
