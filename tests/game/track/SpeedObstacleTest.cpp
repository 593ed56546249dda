// Speed bands: which material and which way they face, and the texture scroll while enabled.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::SpeedObstacle;
using tracktest::Track;

namespace {

// Builds speed bands from JSON in the Track scene and checks the material and facing each speed
// gives, the texture scroll, and the warning when a material is missing. This helper places a band
// at z 30 with the given speed. It starts with BandSlow at yaw 90, which is neither yaw the look
// cases expect, so a band that never turned fails all of them. The tests read the shared material,
// since that is where the scroll offset lands.
SpeedObstacle& Band(Track& f, float speed) {
    GameObject& go =
        f.Place(R"({"name": "Band", "tag": "SpeedObstacle", "transform": {"rotation": [0, 90, 0]},
        "components": [{"type": "MeshRenderer", "material": "BandSlow"},
                       {"type": "SpeedObstacle", "meshRenderer": "", "speed": )" +
                    std::to_string(speed) + "}]}",
                30.0f);
    return *go.GetComponent<SpeedObstacle>();
}

} // namespace

struct LookCase {
    float speed;
    const char* material;
    float yaw;
};
class SpeedBandLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(SpeedBandLook, SpeedingUpTakesTheFirstMaterialTurnedAroundSlowingTheSecond) {
    const LookCase c = GetParam();
    Track f;
    SpeedObstacle& band = Band(f, c.speed);
    Material* shared = band.meshRenderer->SharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetName(), c.material);
    const glm::quat expected = glm::quat(glm::radians(glm::vec3(0.0f, c.yaw, 0.0f)));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(band.GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
}

// Zero counts as speeding up.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedBandLook,
                         ::testing::Values(LookCase{5.0f, "BandFast", 180.0f},
                                           LookCase{0.0f, "BandFast", 180.0f},
                                           LookCase{-3.0f, "BandSlow", 0.0f}));

TEST(SpeedObstacle, ScrollsEveryFrameWhileEnabledAndResetsTheOffsetWhenDisabled) {
    Track f;
    SpeedObstacle& band = Band(f, 5.0f);
    Material* shared = band.meshRenderer->SharedMaterial();
    f.tw.Step(4);
    // Written at each end of frame, then stepped: the material shows the offset before the last step.
    EXPECT_NEAR(band.Offset().y, -0.04f, 1e-6f);
    EXPECT_NEAR(shared->GetTextureOffset("_MainTex").y, -0.03f, 1e-6f);
    band.GetGameObject().SetActive(false);
    // Read with no step after SetActive, so the reset has to happen in the disabling itself.
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    f.tw.Step(3);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
}

TEST(SpeedObstacle, AMissingBandMaterialIsReportedAndTheBandKeepsItsOwn) {
    // This list comes after the fixture's own two-entry one under the same key and has to win.
    // Speed -1 then asks for entry 1 of a list that ends at entry 0.
    Track f("\"SpeedBandMaterials\": [\"BandFast\"]");
    SpeedObstacle& band = Band(f, -1.0f);
    EXPECT_EQ(band.meshRenderer->SharedMaterial()->GetName(), "BandSlow");
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "SpeedBandMaterials has no material at entry 1"), 1);
}
