// Bar objects as the squad meets them: damage breaks a top brick at each threshold (the surplus is
// dropped), a used-up layer brings in the next colour while bullets are spent for nothing, a chained
// obstacle soaks bullets first, broken bricks fly to the capacity bar and count there, and the
// collector sinks the bar.
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "game/core/LevelManager.h"
#include "tests/game/track/BarFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using game::BarObject;
using game::BarObjectPiece;

namespace {

struct BreakCase {
    const char* name;
    std::vector<float> hits;
    int broken;        // off the first layer
    float breakDamage; // accumulated toward the next break
    bool newLayerComing;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class Breaking : public testing::TestWithParam<BreakCase> {};

// healthBarObject 10 over 5 pieces: a threshold of 2.
TEST_P(Breaking, EachThresholdReachedBreaksOneBrick) {
    const BreakCase c = GetParam();
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    ASSERT_FLOAT_EQ(bar.PieceBreakThreshold(), 2.0f);
    for (float damage : c.hits)
        ASSERT_TRUE(f.Shoot(bar, damage));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), c.broken);
    EXPECT_FLOAT_EQ(bar.BreakDamage(), c.breakDamage);
    EXPECT_EQ(bar.AnimInProgress(), c.newLayerComing);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, Breaking,
    testing::Values(BreakCase{"BelowTheThresholdAccumulates", {1.5f}, 0, 1.5f, false},
                    BreakCase{"TheSurplusIsDropped", {3.0f}, 1, 0.0f, false},
                    BreakCase{"TwoHalvesBreakOnTheSecond", {1.5f, 1.5f}, 1, 0.0f, false},
                    BreakCase{"OneHitBreaksSeveral", {7.0f}, 3, 0.0f, false},
                    // Two pieces left: a hit of 7 breaks both and the rest goes with the layer.
                    BreakCase{"TheLastPiecesEndTheLayer", {2.0f, 2.0f, 2.0f, 7.0f}, 5, 7.0f, true}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(BarObject, ShowsItsIntactLookUntilTheFirstHitReachesTheBricks) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    GameObject& layer = bar.CurrentTopBricks()->GetGameObject();
    EXPECT_TRUE(bar.baseModel->ActiveSelf());
    EXPECT_FALSE(layer.ActiveSelf());
    EXPECT_FALSE(bar.obstacle->ActiveSelf());
    EXPECT_FALSE(bar.obstacleHealthSlider->GetGameObject().ActiveSelf());
    // The layer stands under the punched root, every brick kinematic and in the bar's list in order.
    EXPECT_EQ(layer.GetTransform().Parent(), bar.root.Get());
    ASSERT_EQ(bar.Pieces().size(), 5u);
    EXPECT_EQ(bar.Pieces()[0]->GetGameObject().GetName(), "P0");
    EXPECT_TRUE(bar.Pieces()[4]->rb->isKinematic);
    EXPECT_EQ(bar.Pieces()[4]->barObject.Get(), &bar);
    for (const auto& piece : bar.Pieces()) {
        const float x = piece->ExplosionDirection().x;
        EXPECT_TRUE(x == -0.25f || x == 0.0f) << x;
    }

    ASSERT_TRUE(f.Shoot(bar, 0.5f));
    EXPECT_FALSE(bar.baseModel->ActiveSelf());
    EXPECT_TRUE(layer.ActiveSelf());
    EXPECT_EQ(f.Sounds(), 1u);
}

TEST(BarObject, LayersAlternateColoursAndBulletsAreSpentWhileOneComesIn) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    auto* middle = bar.middleBrickMeshRenderer.Get();
    auto colourOfLayer = [&] { return bartest::MaterialName(bar.Pieces().front()->meshRenderer.Get()); };
    EXPECT_EQ(colourOfLayer(), "Red");
    EXPECT_EQ(bartest::MaterialName(middle), "Blue"); // the middle shows the colour that comes next
    const glm::vec3 middleScale = bar.middleBricks->GetTransform().LocalScale();
    auto* reaction = bar.GetComponent<game::HitReaction>();

    ASSERT_TRUE(f.Shoot(bar, 10.0f)); // the whole layer
    ASSERT_TRUE(bar.AnimInProgress());
    EXPECT_EQ(reaction->ScaleReacts(), 1);
    const game::TopBricks* used = bar.CurrentTopBricks();
    // Spent without effect: the layer is not touched and nothing is punched or heard.
    const size_t sounds = f.Sounds();
    EXPECT_TRUE(f.Shoot(bar, 10.0f));
    EXPECT_EQ(f.Sounds(), sounds);
    EXPECT_EQ(bar.CurrentTopBricks(), used);
    EXPECT_GT(bar.middleBricks->GetTransform().LocalScale().x, middleScale.x);
    EXPECT_FLOAT_EQ(bar.middleBricks->GetTransform().LocalScale().y, middleScale.y);

    f.tw.Advance(0.5f); // 0.3 s wider, 0.1 s back
    EXPECT_FALSE(bar.AnimInProgress());
    EXPECT_NE(bar.CurrentTopBricks(), used);
    EXPECT_EQ(bar.Pieces().size(), 5u);
    EXPECT_FLOAT_EQ(bar.BreakDamage(), 0.0f);
    EXPECT_EQ(colourOfLayer(), "Blue");
    EXPECT_EQ(bartest::MaterialName(middle), "Red");
    EXPECT_FLOAT_EQ(bar.middleBricks->GetTransform().LocalScale().x, middleScale.x);

    // The new layer breaks like the first, and the one after it is red again.
    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 1);
    ASSERT_TRUE(f.Shoot(bar, 8.0f));
    f.tw.Advance(0.5f);
    EXPECT_EQ(colourOfLayer(), "Red");
    EXPECT_EQ(bartest::MaterialName(middle), "Blue");
}

TEST(BarObject, InTheTutorialABulletCountsFiveTimes) {
    bartest::Bars f({.tutorial = true});
    ASSERT_TRUE(game::LevelManager::Instance()->IsTutorialLevel());
    BarObject& bar = f.AddBar();
    ASSERT_TRUE(f.Shoot(bar, 1.0f));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 2);
}

TEST(BarObject, TheChainSoaksItsBulletsBeforeAnyBrickBreaks) {
    bartest::Bars f;
    BarObject& bar = f.AddBar(R"(, "isBlocked": true, "obstacleHealth": 3)");
    Slider* slider = bar.obstacleHealthSlider.Get();
    EXPECT_TRUE(bar.obstacle->ActiveSelf());
    EXPECT_TRUE(slider->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slider->maxValue, 3.0f);

    for (int left : {2, 1}) {
        ASSERT_TRUE(f.Shoot(bar, 50.0f));
        EXPECT_FLOAT_EQ(slider->Value(), static_cast<float>(left));
        EXPECT_TRUE(bar.obstacle->ActiveSelf());
    }
    EXPECT_EQ(f.pools->OutCount(game::PoolName::ChainExplodeFx), 0u);
    ASSERT_TRUE(f.Shoot(bar, 50.0f));
    EXPECT_FALSE(bar.obstacle->ActiveSelf());
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
    ASSERT_EQ(f.pools->OutCount(game::PoolName::ChainExplodeFx), 1u);
    GameObject* fx =
        f.pools->GetTransform().Find("Fx") ? &f.pools->GetTransform().Find("Fx")->GetGameObject() : nullptr;
    ASSERT_NE(fx, nullptr);
    const glm::vec3 expected = bar.obstacle->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::distance(fx->GetTransform().Position(), expected), 0.0f, 1e-4f);
    // Every hit on the chain punched the bar and was heard; none reached the bricks.
    EXPECT_EQ(f.Sounds(), 3u);
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 0);
    EXPECT_TRUE(bar.baseModel->ActiveSelf());

    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 1);
}

TEST(BarObject, ABrokenBrickTumblesThenFliesToTheHandleAndCountsThere) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    BarObjectPiece* piece = bar.Pieces().front().Get();
    const float valueBefore = f.capacity->CapacityValue();
    const glm::vec3 start = piece->GetTransform().Position();

    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(piece->rb->isKinematic);
    ASSERT_NE(piece->Col(), nullptr);
    EXPECT_TRUE(piece->IsFlying());
    f.tw.Advance(0.3f);
    EXPECT_GT(piece->GetTransform().Position().y, start.y); // blown upward

    f.tw.Advance(1.0f); // still tumbling: 1.5 s after the break
    EXPECT_FALSE(piece->rb->isKinematic);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), valueBefore);

    // The target follows the handle while the brick flies.
    GameObject& handle = f.bar->evolveBarHandle->GetGameObject();
    f.tw.Advance(0.3f);
    EXPECT_TRUE(piece->rb->isKinematic);
    handle.GetTransform().SetPosition({8.0f, 6.0f, 5.0f});
    f.events.clear();
    f.tw.Advance(2.0f);
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    EXPECT_FALSE(piece->IsFlying());
    EXPECT_LT(glm::distance(piece->GetTransform().Position(), glm::vec3(8.0f, 6.0f, 5.0f)), 0.5f);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), valueBefore + 1.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"CapacityValueIncreased"}));
    for (const LogLine& line : f.tw.Logs().Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

namespace {
// The shipped speed of bricks (and coins) in flight.
float ShippedPieceSpeed() {
    std::ifstream in(test::TestWorld::GameContentRoot() + "/assets/tuning/GameConfig.json");
    return nlohmann::json::parse(in).value("BarObjectPieceSpeed", 0.0f);
}
} // namespace

// As in the game: the bar is drawn over the screen, so its handle's own position is in pixels. The
// brick must aim at what the camera shows there, and get there about a second after it sets off.
TEST(BarObject, ABrickReachesTheOnScreenBarAboutASecondAfterItSetsOff) {
    bartest::Settings settings;
    settings.screenBar = true;
    settings.pieceSpeed = ShippedPieceSpeed();
    bartest::Bars f(settings);
    BarObject& bar = f.AddBar({}, 18.0f);
    BarObjectPiece* piece = bar.Pieces().front().Get();
    const float valueBefore = f.capacity->CapacityValue();
    const Camera* camera = Camera::Main(f.tw.GetWorld());
    ASSERT_NE(camera, nullptr);
    const glm::vec2 handlePixel = glm::vec2(f.bar->EvolveBarHandle()->Position());

    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    f.tw.Advance(1.5f); // tumbling
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), valueBefore);
    glm::vec3 lastSeen{0.0f};
    float flown = 0.0f;
    while (piece->GetGameObject().ActiveSelf() && flown < 3.0f) {
        lastSeen = camera->WorldToScreenPoint(piece->GetTransform().Position());
        f.tw.Step();
        flown += test::TestWorld::DefaultDelta;
    }
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf()) << "still flying after 3 s";
    EXPECT_GT(flown, 0.3f) << "arrives too fast to be seen";
    EXPECT_LT(flown, 1.5f);
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), valueBefore + 1.0f);
    // Last seen on its way in, right over the handle and in front of the camera.
    // It arrives within half a unit, some 70 pixels this near the camera.
    EXPECT_LT(glm::distance(glm::vec2(lastSeen), handlePixel), 80.0f);
    EXPECT_GT(lastSeen.z, 0.0f);
}

TEST(BarObject, ABrickDisabledBeforeItArrivesNeverCounts) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    BarObjectPiece* piece = bar.Pieces().front().Get();
    const float valueBefore = f.capacity->CapacityValue();
    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    f.tw.Advance(0.5f);
    piece->GetGameObject().SetActive(false);
    piece->GetGameObject().SetActive(true);
    const glm::vec3 at = piece->GetTransform().Position();
    f.tw.Advance(3.0f);
    EXPECT_FALSE(piece->IsFlying());
    EXPECT_FLOAT_EQ(f.capacity->CapacityValue(), valueBefore);
    // It falls as any loose body would, but never heads for the bar.
    EXPECT_NEAR(piece->GetTransform().Position().z, at.z, 0.5f);
}

TEST(BarObject, TheCollectorSinksTheBarAndBulletsNoLongerReachIt) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    GameObject* collector = f.tw.Instantiate(R"({"name": "Collector", "tag": "Collector", "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [6, 2, 1]},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
    collector->GetTransform().SetPosition(bar.GetTransform().Position());
    f.tw.Step(3);
    EXPECT_FALSE(bar.baseCollider->IsEnabled());
    EXPECT_FALSE(f.Shoot(bar, 10.0f));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 0);

    f.tw.Advance(0.65f); // about halfway down, at an even pace
    EXPECT_NEAR(bar.GetTransform().Position().y, -25.0f, 3.0f);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());
    f.tw.Advance(1.0f);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.GetTransform().Position().y, -50.0f);
}

} // namespace
