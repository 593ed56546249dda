// The shipped levels as a player meets them: every template loads cleanly, entering a gate sinks its
// own group and no other, everything stands on the track, era gates carry each run on to the last
// era, every kind of gate, block and prize appears, and the levels harden in the order they are played.
#include "engine/physics/BoxCollider.h"
#include "game/finish/FinishManager.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/SoldierWheel.h"
#include "tests/game/track/GateFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using game::Gate;

namespace {

// What a designer would check of one level, read once from a world that built it.
struct LevelSummary {
    std::string name;
    std::vector<std::string> problems; // errors and warnings while it was built and ran a few frames
    struct GateInfo {
        std::string path;
        std::string group; // the group object holding it
        game::GateType type;
        float value;
        int blockHealth;
        bool blocked;
        game::BlockType blockType;
        std::set<std::string> sinksWith; // gates the neighbour query finds around it
        glm::vec3 position;
    };
    std::vector<GateInfo> gates;
    struct Piece {
        std::string path;
        glm::vec3 position;
    };
    std::vector<Piece> pieces; // gates, traps, bands, barrels, gift boxes, coins
    std::vector<Piece> giftBoxes;
    std::vector<game::GiftBoxSkills> prizes;
    std::vector<float> bandSpeeds;
    struct Bar {
        std::string path;
        glm::vec3 position;
        float halfWidth; // of its trigger volume
    };
    std::vector<Bar> bars;
    bool finishWall = false;
    float wallStart = 0.0f, wallEnd = 0.0f; // first and last row
    bool highScoreSign = false;
    int obstacles = 0;
    int barrels = 0;
    int coins = 0;
    float trackStart = 0.0f, trackEnd = 0.0f;
    float endZ = 0.0f; // the finish line or the era gate
    std::vector<float> wheels;  // soldier wheels, world z
    std::vector<float> areas;   // minigame areas in play order, world z
    bool eraGate = false;
    float eraGateWidth = 0.0f;
};

LevelSummary Summarise(const std::string& templateName) {
    LevelSummary s;
    s.name = templateName;
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    (void)tw.GetWorld().Service<PhysicsWorld>();
    // The finish wall and its dressing read the era from the game scene's YearManager.
    tw.Instantiate(R"({"name": "YearManager", "components": [{"type": "YearManager"}]})");
    // Counter stations stack their objects from the pools on their first frame, as in the game.
    tw.InstantiateTemplate("templates/Services");
    GameObject* level = tw.InstantiateTemplate(templateName);
    if (!level) {
        s.problems.push_back("does not build");
        return s;
    }
    tw.Step(3);
    for (const LogLine& line : tw.Logs().Lines())
        if (line.level >= LogLevel::Warning) s.problems.push_back(line.text);

    const uint32_t gateLayer = tw.GetWorld().GetLayers().GetMask({"Gate"});
    for (Gate* gate : level->GetComponentsInChildren<Gate>()) {
        LevelSummary::GateInfo info{gate->GetTransform().Path(),
                                    gate->GetTransform().Parent()->Path(),
                                    gate->gateType,
                                    gate->currentValue,
                                    gate->blockHealth,
                                    gate->isBlocked,
                                    gate->blockType,
                                    {},
                                    gate->GetTransform().Position()};
        for (Collider* c : tw.GetWorld().Service<PhysicsWorld>().OverlapSphere(
                 gate->GetTransform().Position(), Gate::NeighbourRadius, gateLayer))
            if (c->GetComponent<Gate>()) info.sinksWith.insert(c->GetTransform().Path());
        s.gates.push_back(info);
        s.pieces.push_back({info.path, gate->GetTransform().Position()});
    }
    for (auto* o : level->GetComponentsInChildren<game::Obstacle>()) {
        ++s.obstacles;
        s.pieces.push_back({o->GetTransform().Path(), o->GetTransform().Position()});
    }
    for (auto* b : level->GetComponentsInChildren<game::SpeedObstacle>()) {
        s.bandSpeeds.push_back(b->speed);
        s.pieces.push_back({b->GetTransform().Path(), b->GetTransform().Position()});
    }
    for (auto* b : level->GetComponentsInChildren<game::Barrel>()) {
        ++s.barrels;
        s.pieces.push_back({b->GetTransform().Path(), b->GetTransform().Position()});
    }
    for (auto* g : level->GetComponentsInChildren<game::GiftBox>()) {
        s.prizes.push_back(g->skills);
        s.giftBoxes.push_back({g->GetTransform().Path(), g->GetTransform().Position()});
        s.pieces.push_back(s.giftBoxes.back());
    }
    for (auto* bar : level->GetComponentsInChildren<game::BarObject>()) {
        const auto* box = bar->GetGameObject().GetComponent<BoxCollider>();
        s.bars.push_back(
            {bar->GetTransform().Path(), bar->GetTransform().Position(), box ? box->size.x * 0.5f : 0.0f});
        s.pieces.push_back({s.bars.back().path, s.bars.back().position});
    }
    for (auto* wall : level->GetComponentsInChildren<game::FinishManager>()) {
        s.finishWall = true;
        s.highScoreSign = wall->highScoreSign.Get() != nullptr;
        s.wallStart = s.wallEnd = wall->GetTransform().Position().z;
        for (const auto& row : wall->finishObjectParents)
            if (const GameObject* r = row.Get())
                s.wallEnd = std::max(s.wallEnd, r->GetTransform().Position().z);
    }
    for (auto* w : level->GetComponentsInChildren<game::SoldierWheel>())
        s.wheels.push_back(w->GetTransform().Position().z);
    for (auto* manager : level->GetComponentsInChildren<game::MinigameManager>())
        for (Transform* area : manager->GetTransform().Children())
            s.areas.push_back(area->Position().z);
    for (auto* m : level->GetComponentsInChildren<game::Money>()) {
        if (m->GetGameObject().GetComponentInParent<game::FinishManager>(true)) continue; // paid by the wall
        ++s.coins;
        s.pieces.push_back({m->GetTransform().Path(), m->GetTransform().Position()});
    }
    for (Transform* child : level->GetTransform().Children()) {
        GameObject& go = child->GetGameObject();
        if (go.GetName() == "Track") {
            const float half = child->LocalScale().z * 0.5f;
            s.trackStart = child->Position().z - half;
            s.trackEnd = child->Position().z + half;
        }
        if (go.CompareTag("Finish")) s.endZ = child->Position().z;
        if (go.CompareTag("YearGate")) {
            s.eraGate = true;
            s.endZ = child->Position().z;
            if (auto* box = go.GetComponent<BoxCollider>())
                s.eraGateWidth = box->size.x * child->LocalScale().x;
        }
    }
    return s;
}

// The ages of the shipped game scene's LevelManager, template names by era.
const std::vector<std::vector<std::string>>& Ages() {
    static const std::vector<std::vector<std::string>> ages = [] {
        std::vector<std::vector<std::string>> out;
        std::ifstream in(test::TestWorld::GameContentRoot() + "/scenes/Game.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const auto& managers : scene["children"])
            if (managers.value("name", "") == "Managers")
                for (const auto& child : managers["children"])
                    if (child.value("name", "") == "LevelManager")
                        for (const auto& age : child["components"][0]["ages"])
                            out.push_back(age["levels"].get<std::vector<std::string>>());
        return out;
    }();
    return ages;
}

const LevelSummary& Level(const std::string& name) {
    static std::map<std::string, LevelSummary> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, Summarise(name)).first;
    return it->second;
}

// The templates in the order a fresh install first meets them: an era from its start index to its
// last template, then round its loop of the last three until its era gate (the last era stops where
// its loop comes round again); a new era starts at index 3.
std::vector<std::string> PlayedOrder() {
    constexpr int ageResetLevel = 3;
    std::vector<std::string> order;
    int index = 0;
    for (const auto& levels : Ages()) {
        const int n = static_cast<int>(levels.size());
        std::set<int> played;
        while (index < n && played.insert(index).second) {
            order.push_back(levels[static_cast<size_t>(index)]);
            if (Level(order.back()).eraGate) break;
            index = index + 1 >= n ? std::max(n - 3, 0) : index + 1;
        }
        index = ageResetLevel;
    }
    return order;
}

std::vector<std::string> AllLevels() {
    std::vector<std::string> all;
    for (const auto& era : Ages())
        all.insert(all.end(), era.begin(), era.end());
    return all;
}

class ShippedLevel : public testing::TestWithParam<std::string> {};

} // namespace

TEST(ShippedLevels, EraGatesCarryEveryRunThroughAllFourEras) {
    ASSERT_EQ(Ages().size(), 4u);
    const std::vector<std::string> order = PlayedOrder();
    int eraGates = 0;
    for (const std::string& name : order)
        eraGates += Level(name).eraGate ? 1 : 0;
    EXPECT_EQ(eraGates, 3) << "one era gate on the way out of each era but the last";
    EXPECT_EQ(order.back().rfind("levels/era3/", 0), 0u) << order.back();
    for (const std::string& name : Ages()[3])
        EXPECT_FALSE(Level(name).eraGate) << name << ": the last era has no era after it";
    for (size_t era = 0; era < 3; ++era) {
        const auto& levels = Ages()[era];
        for (size_t i = 0; i + 3 < levels.size(); ++i)
            EXPECT_FALSE(Level(levels[i]).eraGate)
                << levels[i] << ": an era gate outside the era's loop cuts the era short";
    }
}

TEST(ShippedLevels, UseEveryKindOfGateBlockAndPrize) {
    std::set<game::GateType> types;
    std::set<game::BlockType> blocks;
    std::set<game::GiftBoxSkills> prizes;
    int negative = 0, fast = 0, slow = 0, obstacles = 0, barrels = 0, coins = 0;
    for (const std::string& name : AllLevels()) {
        const LevelSummary& s = Level(name);
        for (const auto& g : s.gates) {
            types.insert(g.type);
            if (g.blocked && g.blockHealth > 0) blocks.insert(g.blockType);
            negative += g.value < 0.0f ? 1 : 0;
        }
        prizes.insert(s.prizes.begin(), s.prizes.end());
        for (float speed : s.bandSpeeds)
            (speed >= 0.0f ? fast : slow) += 1;
        obstacles += s.obstacles;
        barrels += s.barrels;
        coins += s.coins;
    }
    EXPECT_EQ(types.size(), 7u);
    EXPECT_EQ(blocks.size(), 3u);
    EXPECT_EQ(prizes.size(), 5u);
    EXPECT_GT(negative, 0);
    EXPECT_GT(fast, 0);
    EXPECT_GT(slow, 0);
    EXPECT_GT(obstacles, 0);
    EXPECT_GT(barrels, 0);
    EXPECT_GT(coins, 0);
}

TEST(ShippedLevels, GrowHarderInTheOrderTheyArePlayed) {
    float worstValue = 0.0f;
    int blockHealth = 0, obstacles = 0;
    for (const std::string& name : PlayedOrder()) {
        const LevelSummary& s = Level(name);
        float worst = 0.0f;
        int health = 0;
        for (const auto& g : s.gates) {
            worst = std::min(worst, g.value);
            health += g.blocked ? g.blockHealth : 0;
        }
        EXPECT_LE(worst, worstValue) << name << ": its most negative gate is milder than the level before";
        EXPECT_GE(health, blockHealth) << name << ": fewer bullets are spent on blocks than the level before";
        EXPECT_GE(s.obstacles, obstacles) << name << ": fewer traps than the level before";
        worstValue = worst;
        blockHealth = health;
        obstacles = s.obstacles;
    }
}

TEST_P(ShippedLevel, LoadsWithoutAProblem) {
    const LevelSummary& s = Level(GetParam());
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    EXPECT_FALSE(s.gates.empty());
}

TEST_P(ShippedLevel, EnteringAGateSinksItsOwnGroupAndNoOther) {
    const LevelSummary& s = Level(GetParam());
    for (const auto& gate : s.gates) {
        std::set<std::string> group;
        for (const auto& other : s.gates)
            if (other.group == gate.group) group.insert(other.path);
        EXPECT_EQ(gate.sinksWith, group) << gate.path;
    }
}

TEST_P(ShippedLevel, EverythingStandsOnTheTrackBeforeItsEnd) {
    const LevelSummary& s = Level(GetParam());
    ASSERT_GT(s.endZ, 0.0f) << "neither a finish line nor an era gate";
    EXPECT_LT(s.endZ, s.trackEnd);
    if (s.eraGate) {
        EXPECT_GE(s.eraGateWidth, 10.0f) << "the era gate must span the track";
    }
    for (const auto& piece : s.pieces) {
        EXPECT_LE(std::abs(piece.position.x), 5.0f) << piece.path;
        EXPECT_GT(piece.position.z, s.trackStart) << piece.path;
        EXPECT_LT(piece.position.z, s.endZ) << piece.path;
    }
    // An opened gift box hops on; it must land where the squad can still run into it.
    for (const auto& box : s.giftBoxes)
        EXPECT_LT(box.position.z + game::GiftBox::JumpDistance, s.endZ) << box.path;
}

// The squad shoots straight ahead from about a unit either side of its own x. A bar is mined when it
// stands in the middle, where the squad runs between choices, or in front of a gate's lane, where the
// squad lines up for that gate.
TEST_P(ShippedLevel, BarsStandWhereTheSquadsBulletsReachThem) {
    constexpr float bulletSpread = 1.0f;
    constexpr float gateRunUp = 12.0f; // how far before a gate the squad is already in its lane
    const LevelSummary& s = Level(GetParam());
    EXPECT_FALSE(s.bars.empty()) << "no bar to feed the capacity bar";
    for (const auto& bar : s.bars) {
        // Bullets over at least half a unit of the bar's width, not just grazing its edge.
        const auto covers = [&](float lane) {
            return std::abs(bar.position.x - lane) + 0.5f <= bar.halfWidth + bulletSpread;
        };
        bool reached = covers(0.0f);
        for (const auto& gate : s.gates) {
            const float ahead = gate.position.z - bar.position.z;
            reached = reached || (ahead > 0.0f && ahead <= gateRunUp && covers(gate.position.x));
        }
        EXPECT_TRUE(reached) << bar.path << " at x " << bar.position.x << ", z " << bar.position.z
                             << " is out of the squad's line of fire";
    }
}

TEST_P(ShippedLevel, AFinishWallWithItsSignClosesTheRunOnTrackAndGround) {
    const LevelSummary& s = Level(GetParam());
    if (s.eraGate) {
        EXPECT_FALSE(s.finishWall) << "an era gate wins the level before any wall";
        return;
    }
    ASSERT_TRUE(s.finishWall);
    EXPECT_TRUE(s.highScoreSign);
    EXPECT_GT(s.wallStart, s.endZ) << "the finish line must come before the wall";
    // Between the finish line and the wall: the soldier wheel, then one to three minigame areas.
    ASSERT_EQ(s.wheels.size(), 1u) << "one soldier wheel past the finish line";
    EXPECT_GT(s.wheels[0], s.endZ);
    ASSERT_FALSE(s.areas.empty()) << "no minigame area past the finish line";
    EXPECT_LE(s.areas.size(), 3u);
    EXPECT_GT(s.areas.front(), s.wheels[0] + 20.0f) << "the band from the wheel needs room";
    for (std::size_t i = 1; i < s.areas.size(); ++i)
        EXPECT_GT(s.areas[i], s.areas[i - 1] + 30.0f) << "area " << i << " overlaps the one before";
    // The board stands 14 units into its area and is passed under before the wall.
    EXPECT_GT(s.wallStart, s.areas.back() + 20.0f) << "the wall stands in the last minigame area";
    EXPECT_LT(s.wallStart - s.areas.back(), 45.0f) << "the wall stands too far past the last area";
    EXPECT_GE(s.wallEnd, s.wallStart + 27.0f) << "every row of the wall is in place";
    EXPECT_GT(s.trackEnd, s.wallEnd + 5.0f) << "the squad runs off the track behind the wall";

    // The ground of the game scene: a plane of 10 units a side, scaled.
    std::ifstream in(test::TestWorld::GameContentRoot() + "/scenes/Game.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& root : scene["children"])
        if (root.value("name", "") == "Ground") {
            const float z = root["transform"]["position"][2].get<float>();
            const float half = root["transform"]["scale"][2].get<float>() * 5.0f;
            EXPECT_GT(z + half, s.trackEnd) << "the track runs past the ground";
            EXPECT_LT(z - half, s.trackStart);
        }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevel, testing::ValuesIn(AllLevels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(info.param.find('/') + 1);
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });
