// The shipped bar templates and the capacity bar on the game's HUD, as a level designer places and a
// player sees them: they load cleanly, a bar's layers cycle through its colours, the chained bar
// shows its chain, and the HUD starts at the head start of the first threshold.
#include "engine/content/ContentLibrary.h"
#include "game/core/GameConfig.h"
#include "tests/game/track/BarFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::BarObject;

namespace {

// Content problems of files whose name holds `part`, and warnings or errors logged so far.
std::vector<std::string> Problems(test::TestWorld& tw, std::string_view part) {
    std::vector<std::string> out;
    for (const auto& p : tw.Content().Problems())
        if (p.file.find(part) != std::string::npos) out.push_back(p.ToString());
    for (const LogLine& line : tw.Logs().Lines())
        if (line.level >= LogLevel::Warning) out.push_back(line.text);
    return out;
}

struct ShippedBar {
    test::TestWorld tw;
    BarObject* bar = nullptr;

    explicit ShippedBar(std::string_view name) {
        tw.UseContentFolder(test::TestWorld::GameContentRoot());
        (void)tw.GetWorld().Service<PhysicsWorld>();
        tw.Add<game::EventManager>("Bus");
        GameObject* go = tw.InstantiateTemplate(name);
        if (go) bar = go->GetComponent<BarObject>();
        tw.Step();
    }
};

TEST(ShippedBars, EachBuildsCleanlyWithALayerOfBricksBehindItsIntactLook) {
    for (const char* name : {"templates/track/bars/Bar", "templates/track/bars/BarChained"}) {
        SCOPED_TRACE(name);
        ShippedBar f(name);
        ASSERT_NE(f.bar, nullptr);
        EXPECT_EQ(Problems(f.tw, "templates/track/bars/"), std::vector<std::string>{});
        EXPECT_GE(f.bar->Pieces().size(), 2u);
        EXPECT_GT(f.bar->PieceBreakThreshold(), 0.0f);
        EXPECT_TRUE(f.bar->baseModel->ActiveSelf());
        EXPECT_FALSE(f.bar->CurrentTopBricks()->GetGameObject().ActiveSelf());
        const bool chained = std::string(name).ends_with("Chained");
        EXPECT_EQ(f.bar->obstacle->ActiveSelf(), chained);
        EXPECT_EQ(f.bar->obstacleHealthSlider->GetGameObject().ActiveSelf(), chained);
    }
}

TEST(ShippedBars, TheLayersCycleThroughDistinctColours) {
    ShippedBar f("templates/track/bars/Bar");
    ASSERT_NE(f.bar, nullptr);
    const size_t colours = f.bar->brickMaterials.size();
    ASSERT_GE(colours, 2u);
    std::vector<std::string> seen;
    for (size_t layer = 0; layer <= colours; ++layer) {
        seen.push_back(bartest::MaterialName(f.bar->Pieces().front()->meshRenderer.Get()));
        f.bar->OnBulletHit(f.bar->healthBarObject);
        f.tw.Advance(1.0f);
        ASSERT_FALSE(f.bar->AnimInProgress());
    }
    for (size_t i = 0; i < colours; ++i)
        for (size_t j = i + 1; j < colours; ++j)
            EXPECT_NE(seen[i], seen[j]) << i << " and " << j;
    EXPECT_EQ(seen[colours], seen[0]); // round again
}

TEST(ShippedHud, TheCapacityBarStartsAtTheHeadStartOfTheFirstThreshold) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.GetWorld().LoadScene("Game");
    tw.Step(2);
    tw.Advance(0.3f);
    for (const std::string& p : Problems(tw, "scenes/Game"))
        EXPECT_EQ(p.find("Capacity"), std::string::npos) << p;

    auto* capacity = game::CapacityBarHandler::Instance();
    auto* bar = game::UpgradeBarManager::Instance();
    ASSERT_NE(capacity, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->EvolveBarHandle(), nullptr);
    const float first = static_cast<float>(game::GameConfig::Instance()->BarLevelUpThresholds.at(0));
    EXPECT_FLOAT_EQ(capacity->CapacityValue(), first / 16.0f);
    EXPECT_FLOAT_EQ(bar->evolveBarFillSlider->maxValue, first);
    EXPECT_FLOAT_EQ(bar->evolveBarFillSlider->Value(), first / 16.0f);
    EXPECT_EQ(bar->sliderLevelText->text, "Lv.1\nCount");
    // Era 0: its weapon shows, no other.
    ASSERT_EQ(capacity->yearModels.size(), 4u);
    for (size_t era = 0; era < 4; ++era)
        EXPECT_EQ(capacity->yearModels[era].models.at(0)->ActiveSelf(), era == 0) << era;
}

} // namespace
