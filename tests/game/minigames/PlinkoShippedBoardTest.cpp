// The shipped board, as a level designer places it and a player plays it: it loads cleanly, stands 8
// wide on its bottom centre with the cup's whole range inside its walls, and a game on it pours every
// object, counts them all into the box, pays rewards and completes by itself once the board is empty.
#include "engine/content/ContentLibrary.h"
#include "engine/physics/Collider.h"
#include "game/minigames/PlinkoMultiplierPoint.h"
#include "game/minigames/PlinkoStartPanel.h"
#include "tests/game/minigames/PlinkoFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;
using plinkotest::Board;
using plinkotest::BoardOrigin;
using plinkotest::Settings;

namespace {

constexpr const char* Shipped = "templates/minigames/PlinkoBoard";

Settings ShippedBoard() {
    Settings s;
    s.area = true;
    s.board = Shipped;
    return s;
}

// Content problems of the plinko's files, and warnings or errors logged so far.
std::vector<std::string> Problems(Board& f) {
    std::vector<std::string> out;
    for (const auto& p : f.tw.Content().Problems())
        if (p.file.find("Plinko") != std::string::npos) out.push_back(p.ToString());
    for (const LogLine& line : f.tw.Logs().Lines())
        if (line.level >= LogLevel::Warning) out.push_back(line.text);
    return out;
}

TEST(ShippedPlinkoBoard, LoadsCleanlyWithEveryPartInPlace) {
    Board f(ShippedBoard());
    EXPECT_EQ(Problems(f), std::vector<std::string>{});
    ASSERT_NE(f.cup, nullptr);
    ASSERT_NE(f.box, nullptr);
    EXPECT_FALSE(f.plinko->rewards.empty());
    EXPECT_GE(f.box->vases.size(), 3u);
    ASSERT_EQ(f.plinko->flipperColliders.size(), 2u);
    for (const auto& c : f.plinko->flipperColliders)
        EXPECT_EQ(c->GetGameObject().GetLayerName(), "PlinkoBoard");

    std::vector<game::PlinkoMultiplierPoint*> points;
    f.tw.GetWorld().FindObjectsOfType(points);
    std::set<std::string> labels;
    for (auto* p : points)
        labels.insert(p->textMesh->text);
    EXPECT_EQ(labels, (std::set<std::string>{"X2", "X3"}));
    int pads = 0;
    for (Transform* pad : f.plinko->GetTransform().Find("Pads")->Children())
        pads += pad->GetGameObject().CompareTag("PlinkoForceApplicator") ? 1 : 0;
    EXPECT_GE(pads, 2);
}

TEST(ShippedPlinkoBoard, TheCupsWholeRangeLiesInsideTheWalls) {
    Board f(ShippedBoard());
    const float centre = f.plinko->GetTransform().Position().x;
    Transform& cup = f.cup->GetTransform();
    for (float x : {game::PlinkoCup::MinX, game::PlinkoCup::MaxX}) {
        glm::vec3 local = cup.LocalPosition();
        local.x = x;
        cup.SetLocalPosition(local);
        const glm::vec3 spawn = f.cup->spawnPoint->Position();
        EXPECT_LT(std::abs(spawn.x - centre), 3.0f) << "local x " << x;
        EXPECT_GT(spawn.y - f.plinko->GetTransform().Position().y, 10.0f) << "poured from the top";
    }
}

TEST(ShippedPlinkoBoard, AGameCountsEveryObjectPaysAndCompletesOnceEmpty) {
    Board f(ShippedBoard());
    f.bus->RaiseEvent(game::GameEvent::MinigameEnter);
    const int held = f.cup->ObjectCount();
    ASSERT_GT(held, 0);
    f.Drag(10.0f);
    int most = 0;
    for (int frame = 0; frame < 60 * 30 && f.Count("PlinkoCompleted") == 0; ++frame) {
        f.tw.Step();
        most = std::max(most, f.InPlay());
    }
    ASSERT_EQ(f.Count("PlinkoCompleted"), 1) << "the board emptied before its time ran out";
    EXPECT_GT(f.plinko->timer, 0.0f);
    EXPECT_EQ(f.cup->Poured(), held);
    EXPECT_EQ(f.InPlay(), 0);
    EXPECT_GT(most, held) << "the multiplier points split objects";
    EXPECT_GE(f.plinko->RewardCounter(), 1);
    EXPECT_EQ(Problems(f), std::vector<std::string>{});
}

TEST(ShippedPlinkoBoard, FreshObjectsFallOntoTheBoardNotThroughIt) {
    Board f(ShippedBoard());
    // Straight above a peg of the top row, on the safe layer.
    GameObject* go = f.pools->GetFromPool(
        game::PoolName::PlinkoObject, BoardOrigin + plinkotest::AreaOrigin + glm::vec3(0.0f, 10.3f, 0.0f), 0);
    f.tw.Advance(0.9f); // free, it would have fallen 4 units by now
    EXPECT_EQ(go->GetLayerName(), "PlinkoBall");
    EXPECT_GT(go->GetTransform().Position().y - f.plinko->GetTransform().Position().y, 9.0f)
        << "it rests on or bounces off the top peg";
}

TEST(ShippedPlinkoStartPanel, IsAScreenPromptHiddenUntilTheMinigame) {
    Board f(Settings{.more = R"(, {"template": "templates/ui/PlinkoStartPanel"})"});
    EXPECT_EQ(Problems(f), std::vector<std::string>{});
    game::PlinkoStartPanel* panel = game::PlinkoStartPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->root.Get(), nullptr);
    EXPECT_FALSE(panel->root->ActiveSelf());
    f.bus->RaiseEvent(game::GameEvent::MinigameEnter);
    EXPECT_TRUE(panel->root->ActiveSelf());
}

} // namespace
