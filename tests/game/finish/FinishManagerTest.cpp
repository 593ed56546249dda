// The finish wall: which rows stand and how strong, by era and on the game's first level; the
// high-score sign and its stored record; bad row lists; its part of the state dump.
#include "engine/core/StateRegistry.h"
#include "tests/game/finish/FinishFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;
using finishtest::Finish;
using game::FinishManager;

namespace {

// Three eras: three rows, two rows, four rows.
const char* EraValues = R"([{"values": [3, 4, 5]}, {"values": [7, 8]}, {"values": [9, 10, 11, 12]}])";

// The "FinishManager" object of the dump.
class FinishDump final : public StateWriter {
public:
    std::map<std::string, double> values;
    bool present = false;

    void Int(std::string_view key, int64_t value) override { Put(key, static_cast<double>(value)); }
    void Float(std::string_view key, double value) override { Put(key, value); }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        if (depth++ == 0 && key == "FinishManager") inside = present = true;
    }
    void EndObject() override {
        if (--depth == 0) inside = false;
    }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Put(std::string_view key, double value) {
        if (depth == 1 && inside) values[std::string(key)] = value;
    }
    int depth = 0;
    bool inside = false;
};

FinishDump Dump() {
    FinishDump dump;
    StateRegistry::WriteAll(dump);
    return dump;
}

} // namespace

struct RowsCase {
    int era;
    int level;
    std::vector<int> health; // per shown row; the wall has four
};

class FinishRows : public testing::TestWithParam<RowsCase> {};

TEST_P(FinishRows, StandAsTheEraSaysAndTheRestStayHidden) {
    const RowsCase c = GetParam();
    Finish f(c.era, c.level);
    ASSERT_NE(f.Wall(4, EraValues), nullptr);
    f.tw.Step();
    EXPECT_EQ(f.manager->RowsInPlay(), static_cast<int>(c.health.size()));
    for (int k = 0; k < 4; ++k) {
        const bool shown = k < static_cast<int>(c.health.size());
        EXPECT_EQ(f.RowShown(k), shown) << "row " << k;
        if (!shown) continue;
        for (const char* lane : {"Left", "Middle", "Right"}) {
            EXPECT_EQ(f.Block(k, lane)->objHealth, c.health[static_cast<size_t>(k)]) << "row " << k << lane;
            EXPECT_EQ(f.Block(k, lane)->healthText->text, std::to_string(c.health[static_cast<size_t>(k)]));
        }
    }
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error), 0);
}

// Only era 0's first level is forty times as strong; a later era on level 1 is not.
INSTANTIATE_TEST_SUITE_P(Eras, FinishRows,
                         testing::Values(RowsCase{0, 2, {3, 4, 5}}, RowsCase{0, 1, {120, 160, 200}},
                                         RowsCase{1, 1, {7, 8}}, RowsCase{2, 9, {9, 10, 11, 12}}));

TEST(FinishManager, BadRowListsAreReportedAndWhatThereIsStands) {
    // Era 5 has no entry: the last era's four rows are asked for, but only three are listed.
    Finish f(5, 3);
    LogCapture logs;
    ASSERT_NE(f.Wall(3, EraValues), nullptr);
    f.tw.Step();
    EXPECT_TRUE(logs.Contains("finishValues has no entry for era 5"));
    EXPECT_TRUE(logs.Contains("era 5 has 4 rows but finishObjs lists 3"));
    EXPECT_EQ(f.manager->RowsInPlay(), 3);
    EXPECT_EQ(f.Block(2, "Right")->objHealth, 11);

    // Nothing listed at all: nothing stands, nothing breaks.
    GameObject* empty = f.tw.Instantiate(R"({"name": "Empty", "components": [{"type": "FinishManager"}]})");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(logs.Contains("finishValues is empty"));
    EXPECT_EQ(empty->GetComponent<FinishManager>()->RowsInPlay(), 0);
}

TEST(FinishManager, WithoutARecordTheSignWaitsWhereItStandsUntilTheFirstBlowUp) {
    Finish f(0, 2, 0.0f); // a stored 0 is no record
    f.Wall(3, R"([{"values": [1, 1, 1]}])", 50.0f);
    f.tw.Step();
    EXPECT_EQ(f.Sign().Position(), glm::vec3(4.0f, 2.0f, 49.0f));

    f.Shoot(*f.Block(1, "Left"), 1.0f); // row 1 stands at z 53
    EXPECT_FLOAT_EQ(Prefs::GetFloat("HIGHSCORE"), 53.0f);
    EXPECT_FLOAT_EQ(f.manager->SignZPosition(), 53.0f);
    EXPECT_LT(f.Sign().Position().z, 53.0f) << "it moves there over half a second";
    f.tw.Advance(0.5f);
    EXPECT_EQ(f.Sign().Position(), glm::vec3(4.0f, 2.0f, 53.0f));
}

TEST(FinishManager, ANearerRowLeavesTheRecordAndAFartherOneBeatsIt) {
    Finish f(0, 2, 55.0f);
    f.Wall(4, R"([{"values": [1, 1, 1, 1]}])", 50.0f); // rows at z 50, 53, 56, 59
    f.tw.Step();
    EXPECT_EQ(f.Sign().Position(), glm::vec3(4.0f, 2.0f, 55.0f));

    f.Shoot(*f.Block(0, "Middle"), 1.0f);
    f.Shoot(*f.Block(1, "Middle"), 1.0f);
    f.tw.Advance(0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("HIGHSCORE"), 55.0f);
    EXPECT_FLOAT_EQ(f.Sign().Position().z, 55.0f);

    f.Shoot(*f.Block(3, "Right"), 1.0f);
    f.Shoot(*f.Block(2, "Right"), 1.0f); // nearer than the new record: no effect
    f.tw.Advance(0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("HIGHSCORE"), 59.0f);
    EXPECT_EQ(f.Sign().Position(), glm::vec3(4.0f, 2.0f, 59.0f));
}

TEST(FinishManager, TheDumpCountsRowsWithABlockBlownUpAndShowsTheRecord) {
    Finish f(0, 2, 51.5f);
    f.Wall(3, R"([{"values": [1, 1, 9]}])", 50.0f);
    f.tw.Step();
    FinishDump before = Dump();
    ASSERT_TRUE(before.present);
    EXPECT_EQ(before.values["rowsDestroyed"], 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(before.values["highScore"]), 51.5f);

    f.Shoot(*f.Block(0, "Left"), 1.0f);
    f.Shoot(*f.Block(0, "Right"), 1.0f);
    f.Shoot(*f.Block(1, "Middle"), 1.0f);
    f.Shoot(*f.Block(2, "Middle"), 1.0f); // 9 health: stands
    FinishDump after = Dump();
    EXPECT_EQ(after.values["rowsDestroyed"], 2.0);
    EXPECT_FLOAT_EQ(static_cast<float>(after.values["highScore"]), 53.0f);
}

TEST(FinishManager, SetFinishObjectsListsTheFirstThreeBlocksOfEachListedRow) {
    Finish f;
    f.Wall(2, R"([{"values": [1, 1]}])");
    f.tw.Step();
    FinishManager& m = *f.manager;
    // A fourth child in row 0 and a block-less child in row 1 first place.
    Transform& row0 = *m.rowParent->Children()[0];
    Transform& row1 = *m.rowParent->Children()[1];
    f.tw.Instantiate(R"({"template": "templates/t/Block", "name": "Extra"})", &row0);
    f.tw.Create("Post", &row1).GetTransform().SetSiblingIndex(0);
    m.finishObjs.resize(1);
    m.finishObjs[0].objects.clear();
    m.SetFinishObjects();
    ASSERT_EQ(m.finishObjs.size(), 1u) << "only listed rows are filled";
    ASSERT_EQ(m.finishObjs[0].objects.size(), 3u);
    EXPECT_EQ(m.finishObjs[0].objects[2]->GetGameObject().GetName(), "Right");

    m.finishObjs.resize(2);
    m.SetFinishObjects();
    ASSERT_EQ(m.finishObjs[1].objects.size(), 3u);
    EXPECT_TRUE(m.finishObjs[1].objects[0].IsNull());
    EXPECT_EQ(m.finishObjs[1].objects[1]->GetGameObject().GetName(), "Left");
}
