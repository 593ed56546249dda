// The dump: what publishers write, when they stop being listed, and which sounds and vibrations
// it reports.
#include "app/StateDump.h"
#include "engine/audio/Audio.h"
#include "engine/core/StateRegistry.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Takes the dump of a small test world, parses it back and looks up values by key, so output that
// is not valid JSON fails a test too. Values come from callbacks registered with StateRegistry,
// which run when a dump is taken. A registration is held through a StatePublication handle, and
// resetting the handle removes its values from later dumps. The tests therefore keep handles in
// variables for as long as a name should be listed.
nlohmann::json Dump(test::TestWorld& tw) {
    return nlohmann::json::parse(app::DumpJson(tw.GetWorld()));
}

/// Publishes its values while enabled, like a game manager would.
struct Publisher : Component {
    int level = 3;
    StatePublication published;
    void OnEnable() override {
        // The callback captures this and reads level at dump time, so a value assigned after
        // enabling is the one reported. OnDisable has to reset the handle, or the callback could
        // outlive the component it points to.
        published = StateRegistry::Publish("Manager", [this](StateWriter& w) {
            w.Int("level", level);
            w.BeginArray("squad");
            // Array elements have no key, so the name stays empty here, unlike the members of an
            // object.
            w.String({}, "rare");
            w.Float({}, 1.5);
            w.EndArray();
            w.BeginObject("wallet");
            w.Bool("open", true);
            w.EndObject();
        });
    }
    void OnDisable() override { published.Reset(); }
};

TEST(StateDump, ListsPublishedValuesWhileThePublisherIsEnabled) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Manager");
    Publisher& p = go.AddComponent<Publisher>();
    p.level = 9;
    nlohmann::json d = Dump(tw);
    EXPECT_EQ(d["state"]["Manager"]["level"], 9) << d.dump();
    EXPECT_EQ(d["state"]["Manager"]["squad"], nlohmann::json::parse(R"(["rare", 1.5])"));
    EXPECT_EQ(d["state"]["Manager"]["wallet"]["open"], true);

    go.SetActive(false);
    EXPECT_FALSE(Dump(tw)["state"].contains("Manager"));
    // Enabled again first, so that destroying starts from a publisher that is listed and not from
    // one already gone.
    go.SetActive(true);
    tw.GetWorld().Destroy(go);
    tw.Step();
    EXPECT_FALSE(Dump(tw)["state"].contains("Manager")) << "destroyed publishers are gone";
}

TEST(StateDump, PublicationsOfOneNameMergeAndUnbalancedEndsAreHarmless) {
    test::TestWorld tw;
    StatePublication a = StateRegistry::Publish("Shared", [](StateWriter& w) { w.Int("a", 1); });
    StatePublication b = StateRegistry::Publish("Shared", [](StateWriter& w) {
        w.Int("b", 2);
        w.EndObject();
        w.EndObject(); // one too many: must not close the dump's own objects
    });
    // Published after the callback with the surplus ends: had those closed too much, this entry
    // would land in the wrong place.
    StatePublication c = StateRegistry::Publish("Other", [](StateWriter& w) { w.String("s", "x"); });
    const nlohmann::json d = Dump(tw);
    EXPECT_EQ(d["state"]["Shared"], nlohmann::json::parse(R"({"a": 1, "b": 2})")) << d.dump();
    EXPECT_EQ(d["state"]["Other"]["s"], "x");
    // The registration travels with the move, so resetting the new handle is what removes "b".
    StatePublication moved = std::move(b);
    moved.Reset();
    EXPECT_FALSE(Dump(tw)["state"]["Shared"].contains("b"));
}

TEST(StateDump, ListPublicationsAreArraysOfTheState) {
    test::TestWorld tw;
    StatePublication a = StateRegistry::PublishList("Played", [](StateWriter& w) { w.String({}, "Shot"); });
    StatePublication b = StateRegistry::PublishList("Played", [](StateWriter& w) { w.String({}, "Coin"); });
    // Lists of one name join into a single array, in the order they were published.
    EXPECT_EQ(Dump(tw)["state"]["Played"], nlohmann::json::parse(R"(["Shot", "Coin"])"));
    a.Reset();
    b.Reset();
    // With both handles reset the key itself disappears; no empty array stays behind.
    EXPECT_FALSE(Dump(tw)["state"].contains("Played"));
}

TEST(StateDump, ReportsClockPrefsAndTheLastSecondOfSoundsAndVibrations) {
    test::TestWorld tw;
    Prefs::SetInt("Sound", 1);
    Prefs::SetString("who", "me");
    auto& source = tw.Add<AudioSource>("Speaker");
    source.PlayOneShot("coin");
    HapticSystem::Vibrate(HapticPattern::MediumImpact);
    tw.Step(30); // half a second: both still in the window
    // A muted sound is still recorded, only marked as muted.
    source.SetMute(true);
    source.PlayOneShot("hit");
    nlohmann::json d = Dump(tw);
    EXPECT_EQ(d["frame"], 30);
    EXPECT_EQ(d["prefs"]["Sound"], 1);
    EXPECT_EQ(d["prefs"]["who"], "me");
    ASSERT_EQ(d["state"]["AudioSystem"]["recent"].size(), 2u) << d.dump();
    EXPECT_EQ(d["state"]["AudioSystem"]["recent"][0]["clip"], "coin");
    EXPECT_EQ(d["state"]["AudioSystem"]["recent"][1]["muted"], true);
    ASSERT_EQ(d["state"]["HapticSystem"]["recent"].size(), 1u);
    EXPECT_EQ(d["state"]["HapticSystem"]["recent"][0]["pattern"], "MediumImpact");
    EXPECT_EQ(d["state"]["HapticSystem"]["recent"][0]["felt"], false) << "no controller in tests";

    // The coin is now 30 + 45 = 75 frames old, or 1.25 s, and falls out of the window; the hit is
    // 45 frames old, or 0.75 s, and stays.
    tw.Step(45); // the coin and the vibration are now more than a second old
    d = Dump(tw);
    ASSERT_EQ(d["state"]["AudioSystem"]["recent"].size(), 1u) << d.dump();
    EXPECT_EQ(d["state"]["AudioSystem"]["recent"][0]["clip"], "hit");
    EXPECT_TRUE(d["state"]["HapticSystem"]["recent"].empty());
}

} // namespace
