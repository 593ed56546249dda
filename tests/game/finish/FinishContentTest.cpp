// The shipped finish wall as a level author places it: it loads cleanly, every era index has its
// rows (never more than the wall holds, stronger row by row and era by era), and each block is one a
// soldier dies on and whose coin the squad cannot pick up on the way. The wall is also what a won
// level pays with, so its front row must fall and one coin must buy an upgrade.
#include "engine/content/ContentLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Text3D.h"
#include "game/core/Core.h"
#include "game/finish/Finish.h"
#include "game/minigames/Plinko.h"
#include "game/track/Money.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using namespace engine;
using game::FinishManager;
using game::FinishObject;

TEST(FinishContent, TheWallStandsInEveryEraWithRowsThatHardenAndBlocksThatCount) {
    std::vector<int> previousEra;
    for (int era = 0; era <= game::YearManager::MaxReadYear; ++era) {
        test::TestWorld tw;
        tw.UseContentFolder(test::TestWorld::GameContentRoot());
        Prefs::SetInt("_YEAR", era);
        Prefs::SetInt("VirtualLevelKey", 7);
        tw.Add<game::EventManager>("Bus");
        tw.Add<game::YearManager>("Years");
        GameObject* wall = tw.InstantiateTemplate("templates/finish/FinishWall");
        ASSERT_NE(wall, nullptr);
        tw.Step();
        for (const auto& p : tw.Content().Problems())
            if (p.file.find("templates/finish/") != std::string::npos) ADD_FAILURE() << p.ToString();
        for (const LogLine& line : tw.Logs().Lines())
            EXPECT_LT(line.level, LogLevel::Warning) << "era " << era << ": " << line.text;

        const FinishManager& m = *wall->GetComponent<FinishManager>();
        ASSERT_EQ(m.finishValues.size(), static_cast<size_t>(game::YearManager::MaxReadYear + 1));
        const std::vector<int>& rows = m.finishValues[static_cast<size_t>(era)].values;
        EXPECT_EQ(m.RowsInPlay(), static_cast<int>(rows.size())) << "era " << era;
        EXPECT_GE(rows.size(), previousEra.size()) << "era " << era;
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k) {
                EXPECT_GT(rows[k], rows[k - 1]) << "era " << era << " row " << k;
            }
            if (k < previousEra.size()) {
                EXPECT_GT(rows[k], previousEra[k]) << "era " << era << " row " << k;
            }
            for (const auto& handle : m.finishObjs[k].objects) {
                const FinishObject* block = handle.Get();
                ASSERT_NE(block, nullptr) << "era " << era << " row " << k;
                EXPECT_TRUE(block->GetGameObject().ActiveInHierarchy());
                EXPECT_TRUE(block->GetGameObject().CompareTag("FinishObject"));
                EXPECT_EQ(block->objHealth, rows[k]);
                EXPECT_EQ(block->healthText->text, std::to_string(rows[k]));
                ASSERT_NE(block->baseCollider.Get(), nullptr);
                EXPECT_TRUE(block->baseCollider->isTrigger);
                EXPECT_EQ(&block->baseCollider->GetGameObject(), &block->GetGameObject());
                ASSERT_NE(block->money.Get(), nullptr);
                EXPECT_FALSE(block->money->GetGameObject().CompareTag("Money"));
                EXPECT_EQ(block->money->GetGameObject().GetComponent<Collider>(), nullptr);
            }
        }
        for (size_t k = rows.size(); k < m.finishObjectParents.size(); ++k)
            EXPECT_FALSE(m.finishObjectParents[k]->ActiveSelf()) << "era " << era << " row " << k;
        previousEra = rows;
    }
}

// The squad lands only about six bullets on the wall before its last soldier falls, a few points of
// damage each. A front row that needs more than this never blows up, and the level pays nothing.
constexpr int WeakestFrontRowCeiling = 10;

TEST(FinishContent, AWonLevelPaysForAnUpgrade) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.Add<game::EventManager>("Bus");
    tw.Add<game::YearManager>("Years");
    GameObject* wall = tw.InstantiateTemplate("templates/finish/FinishWall");
    ASSERT_NE(wall, nullptr);
    const FinishManager& m = *wall->GetComponent<FinishManager>();
    for (size_t era = 0; era < m.finishValues.size(); ++era) {
        const std::vector<int>& rows = m.finishValues[era].values;
        ASSERT_GE(rows.size(), 2u) << "era " << era;
        EXPECT_LE(rows[0], WeakestFrontRowCeiling) << "era " << era;
        // Behind the front row the wall hardens fast, so going farther stays a matter of upgrades.
        EXPECT_GE(rows[1], 3 * rows[0]) << "era " << era;
    }

    const game::GameConfig* config = tw.Content().FindAsset<game::GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    float cheapest = std::numeric_limits<float>::max();
    for (game::UpgradePart* part : tw.Content().LoadAll<game::UpgradePart>()) {
        ASSERT_FALSE(part->defaultPrice.empty()) << part->GetName();
        cheapest = std::min(cheapest, part->defaultPrice[0]);
    }
    ASSERT_LT(cheapest, std::numeric_limits<float>::max()) << "no upgrade in the content";

    // A coin (on the track or out of a block) pays a small share, so that the many of a level add up
    // to an upgrade or two and no single one buys it; what a plinko board pays on its way to its
    // first money reward, with the front row's three blocks, buys the cheapest on its own.
    EXPECT_LT(config->FinishMoneyValue, cheapest) << "a single coin should not buy an upgrade";
    GameObject* board = tw.InstantiateTemplate("templates/minigames/PlinkoBoard");
    ASSERT_NE(board, nullptr);
    const game::Plinko* plinko = board->GetComponentInChildren<game::Plinko>();
    ASSERT_NE(plinko, nullptr);
    int firstMoney = 0;
    for (const game::PlinkoReward& r : plinko->rewards)
        if (r.type == game::PlinkoRewardType::ExtraMoney) {
            firstMoney = r.rewardValue;
            break;
        }
    EXPECT_GE(firstMoney + 3.0f * config->FinishMoneyValue, cheapest)
        << "a board's first money reward and the front row should buy the cheapest upgrade";
}
