// The track's part of the state dump: active gates, obstacles, barrels, gift boxes and coins, counted
// when the dump is taken, so what a run knocks over, bursts or sinks shows in the next dump.
#include "engine/core/StateRegistry.h"
#include "tests/game/track/GateFixture.h"
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

// The "Track" object of the dump, key by key.
class TrackDump final : public StateWriter {
public:
    std::map<std::string, int64_t> values;
    bool present = false;

    void Int(std::string_view key, int64_t value) override {
        // Depth 1 is directly inside a top-level object. Integers in objects or arrays nested
        // within Track sit at depth 2 or more and are left out.
        if (depth == 1 && inTrack) values[std::string(key)] = value;
    }
    void Float(std::string_view, double) override {}
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        // The depth is tested before it is raised, so only a top-level "Track" matches, not a
        // nested object with that key. present stays true after the object closes.
        if (depth++ == 0 && key == "Track") inTrack = present = true;
    }
    void EndObject() override {
        if (--depth == 0) inTrack = false;
    }
    // Arrays count towards the depth too, so the integers inside one are not taken for Track's
    // own.
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    int depth = 0;
    bool inTrack = false;
};

// Returns a copy of the numbers at the moment of the call; later steps do not change it, so a test
// dumps again after each change.
TrackDump Dump() {
    TrackDump dump;
    StateRegistry::WriteAll(dump);
    return dump;
}

using Counts = std::map<std::string, int64_t>;

// A level's worth of each kind, plus what must not count: an obstacle and a barrel under an inactive
// parent, and a finish block's coin (a Money without the tag "Money").
struct Level {
    test::TestWorld tw;
    GameObject* barrel = nullptr;
    game::Gate* gate = nullptr;

    // Content files are added before LoadGame because the scene names them: the Money pool takes
    // its prefab from templates/t/Coin.
    Level() {
        tw.AddContentFile("settings/Physics.json", gatetest::PhysicsSettings);
        tw.AddContentFile("a/Materials.json", R"([{"type": "Material", "name": "Green0"},
            {"type": "Material", "name": "Green1"}, {"type": "Material", "name": "Red0"},
            {"type": "Material", "name": "Red1"}])");
        gametest::AddCoreAssets(tw,
                                R"("GreenGateMats": ["Green0", "Green1"], "RedGateMats": ["Red0", "Red1"])");
        tw.AddContentFile("templates/t/Coin.json", tracktest::CoinTemplate);
        (void)tw.GetWorld().Service<PhysicsWorld>();
        gametest::LoadGame(tw, R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "Money", "Size": 2, "Prefab": ["templates/t/Coin"]}]}]},
            {"name": "TrackState", "components": [{"type": "TrackState"}]})");
        gate = tw.Instantiate(gatetest::GateJson("GateLeft", -2.5f, 30.0f, ""))->GetComponent<game::Gate>();
        tw.Instantiate(gatetest::GateJson("GateRight", 2.5f, 30.0f, ""));
        tw.Instantiate(R"({"name": "Spikes", "tag": "Obstacle", "components": [{"type": "Obstacle"},
            {"type": "BoxCollider", "isTrigger": true}]})");
        barrel = tw.Instantiate(R"({"name": "Barrel", "transform": {"position": [0, 0.7, 40]},
            "components": [{"type": "Barrel", "health": 3}, {"type": "BoxCollider", "isTrigger": true}]})");
        tw.Instantiate(R"({"name": "Gift", "components": [{"type": "GiftBox"}]})");
        // Made from the pool's template but outside the pool. It is the one coin in the first
        // dump, as the two the pool holds ready are not counted.
        tw.Instantiate(tracktest::CoinTemplate);
        tw.Instantiate(R"({"name": "FinishBlock", "components": [{"type": "Money"}]})");
        // Only the parent is marked inactive, so leaving out the trap and the barrel takes a look
        // at the whole hierarchy, not at their own flags.
        tw.Instantiate(R"({"name": "Hidden", "active": false, "children": [
            {"name": "Trap", "components": [{"type": "Obstacle"}]},
            {"name": "Barrel", "components": [{"type": "Barrel"}]}]})");
        tw.Step();
    }

    // Puts the bullet right on the target instead of flying it there, then runs 0.05 s so physics
    // can deliver the contact.
    void Shoot(const GameObject& target, float damage) {
        GameObject* go = tw.Instantiate(R"({"name": "Bullet", "tag": "Bullet", "components": [
            {"type": "Bullet"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        go->GetComponent<game::Bullet>()->SetDamage(damage);
        go->GetTransform().SetPosition(target.GetTransform().Position());
        tw.Advance(0.05f);
    }
};

} // namespace

TEST(TrackState, TheDumpCountsWhatIsActiveOnTheTrack) {
    Level level;
    const TrackDump dump = Dump();
    ASSERT_TRUE(dump.present);
    // Whole maps are compared, so an extra key in Track fails as surely as a wrong count.
    EXPECT_EQ(dump.values,
              (Counts{{"gates", 2}, {"obstacles", 1}, {"barrels", 1}, {"giftBoxes", 1}, {"coins", 1}}));
}

TEST(TrackState, ABurstBarrelCountsAsItsCoinAndASunkGateNoLonger) {
    Level level;
    // Damage 5 against the barrel's health of 3 bursts it with one bullet.
    level.Shoot(*level.barrel, 5.0f);
    ASSERT_FALSE(level.barrel->ActiveSelf());
    level.gate->GateDeactivate();
    EXPECT_EQ(Dump().values["gates"], 2) << "a gate counts while it sinks";
    // One second is enough for the gate to finish sinking, which takes the gate count from 2 to 1.
    level.tw.Advance(1.0f);

    const Counts counts = Dump().values;
    // at() throws on a missing key, so a kind with nothing left must still be written as 0.
    EXPECT_EQ(counts.at("barrels"), 0);
    EXPECT_EQ(counts.at("coins"), 2) << "the coin from the pool, beside the one laid on the track";
    EXPECT_EQ(counts.at("gates"), 1);
}

TEST(TrackState, LeavesTheDumpWithItsObject) {
    Level level;
    // No step follows, so the object has to leave the dump as soon as it is deactivated.
    level.tw.GetScene().FindRoot("TrackState")->SetActive(false);
    EXPECT_FALSE(Dump().present);
}
