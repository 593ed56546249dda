// The minigame flow as the run sees it: the areas in play order, the current one starting its board
// with the run's extra objects and taking over the camera, the hand-over of the waiting soldiers in
// real time, and MinigameExit moving on to the next area.
#include "engine/core/StateRegistry.h"
#include "engine/time/Clock.h"
#include "tests/game/minigames/MinigameFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;
using game::GameEvent;
using game::MiniGameArea;
using game::MinigameManager;
using minigametest::Flow;

namespace {

// One object of the dump, key by key.
class ObjectDump final : public StateWriter {
public:
    explicit ObjectDump(std::string_view name) : name(name) {}
    std::map<std::string, int64_t> values;

    void Int(std::string_view key, int64_t value) override {
        // Depth 1 means directly inside a top-level object, so integers in its nested objects and
        // arrays are left out.
        if (depth == 1 && inside) values[std::string(key)] = value;
    }
    void Float(std::string_view, double) override {}
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void BeginObject(std::string_view key) override {
        // The depth before this object opens is compared, so only a top-level object can match; a
        // nested one of the same name is ignored.
        if (depth++ == 0 && key == name) inside = true;
    }
    void EndObject() override {
        if (--depth == 0) inside = false;
    }
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    std::string name;
    int depth = 0;
    bool inside = false;
};

std::map<std::string, int64_t> ManagerDump() {
    ObjectDump dump("MinigameManager");
    StateRegistry::WriteAll(dump);
    return dump.values;
}

// What a whole minigame amounts to when its board completes at once.
void PlayOne(Flow& f) {
    f.Raise(GameEvent::MinigameEnter);
    f.Raise(GameEvent::PlinkoCompleted);
    // Outlasts both real-time waits, the hand-over (due within 0.55 s) and the exit (within 0.9
    // s), so MinigameExit has been raised on return.
    f.tw.Advance(1.0f);
}

} // namespace

TEST(MinigameFlow, ThreeAreasAreVisitedInChildOrderAndTheLastOneStays) {
    Flow f(3);
    ASSERT_EQ(f.manager->minigames.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.AreaAt(i).GetGameObject().GetName(), "Area" + std::to_string(i));

    // One row for each number of exits already raised, from 0 to 3. The repeated last row is the
    // point: the third exit finds no fourth area, so index 2 stays.
    const struct {
        int index;
        bool last;
    } expected[] = {{0, false}, {1, false}, {2, true}, {2, true}};
    for (int exit = 0; exit < 4; ++exit) {
        SCOPED_TRACE("after " + std::to_string(exit) + " exits");
        EXPECT_EQ(f.manager->GetCurrentMinigame(), &f.AreaAt(expected[exit].index));
        EXPECT_EQ(f.manager->currentMinigameIndex, expected[exit].index);
        EXPECT_EQ(f.manager->LastMiniGame(), expected[exit].last);
        f.Raise(GameEvent::MinigameExit);
    }
}

TEST(MinigameFlow, EachAreasBoardGetsTheExtrasEarnedSinceThePreviousExit) {
    Flow f(3);
    f.manager->IncreaseExtraPlinkoObject(3); // enemies before the first area
    PlayOne(f);
    EXPECT_EQ(f.CupOf(0).ObjectCount(), minigametest::BoardObjects + 3);
    EXPECT_EQ(f.CupOf(1).ObjectCount(), 0) << "the next board is not started";
    EXPECT_EQ(f.manager->extraPlinkoObject, 0) << "MinigameExit spends the extras";

    f.manager->IncreaseExtraPlinkoObject(2); // enemies between the first and the second area
    f.manager->IncreaseExtraPlinkoObject(1);
    // 2 + 1 add up to 3 again. Had the first 3 not been spent, this board would hold BoardObjects
    // + 6; had the new ones gone to the first board, its count would have grown.
    PlayOne(f);
    EXPECT_EQ(f.CupOf(0).ObjectCount(), minigametest::BoardObjects + 3);
    EXPECT_EQ(f.CupOf(1).ObjectCount(), minigametest::BoardObjects + 3);
    EXPECT_EQ(f.Exits(), 2);
    EXPECT_EQ(f.manager->currentMinigameIndex, 2);
}

TEST(MinigameFlow, TheAreaCameraIsOnOnlyWhileItsMinigameRuns) {
    Flow f(2);
    auto& director = f.tw.GetWorld().Service<CameraDirector>();
    EXPECT_FALSE(f.CamOf(0).ActiveSelf());
    EXPECT_FALSE(f.CamOf(1).ActiveSelf());
    ASSERT_NE(director.Live(), nullptr);
    EXPECT_EQ(director.Live()->GetGameObject().GetName(), "Follow Camera");

    f.Raise(GameEvent::MinigameEnter);
    f.tw.Step();
    EXPECT_TRUE(f.CamOf(0).ActiveSelf());
    EXPECT_FALSE(f.CamOf(1).ActiveSelf());
    EXPECT_EQ(director.Live(), f.CamOf(0).GetComponent<VirtualCamera>());
    EXPECT_TRUE(director.IsBlending()) << "the main camera blends over to the area";

    f.Raise(GameEvent::PlinkoCompleted);
    f.tw.Step();
    // The camera goes off one frame after the completion, without waiting for the hand-over or
    // MinigameExit.
    EXPECT_FALSE(f.CamOf(0).ActiveSelf());
    EXPECT_EQ(director.Live()->GetGameObject().GetName(), "Follow Camera");
}

TEST(MinigameFlow, TheHandOverCountsRealTimeWhileThePlinkoRunsFast) {
    Flow f(2);
    game::Soldier* a = f.Spawn();
    game::Soldier* b = f.Spawn();
    f.Raise(GameEvent::MinigameEnter);
    ASSERT_FLOAT_EQ(Time::TimeScale(), 1.5f) << "the board runs the game fast";
    a->AddToMiniGame();
    b->AddToMiniGame();
    f.tw.Step();
    ASSERT_EQ(f.manager->soldiers.size(), 2u);

    // Counted after both soldiers joined the minigame, so whoever the squad already holds drops
    // out of the checks. It is also the index at which the first handed-over soldier must appear.
    const int before = f.squad->GetActiveSoldierCount();
    f.Raise(GameEvent::PlinkoCompleted);
    f.tw.Advance(0.45f); // 0.675 s of game time: a game-time delay would be over
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), before);
    // 0.55 s of real time in all, so the hand-over must fall between 0.45 s and 0.55 s after the
    // completion.
    f.tw.Advance(0.1f);
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), before + 2);
    EXPECT_EQ(f.squad->GetActiveSoldiers()[static_cast<size_t>(before)].Get(), a) << "in list order";
    EXPECT_EQ(f.squad->GetActiveSoldiers()[static_cast<size_t>(before) + 1].Get(), b);
    EXPECT_EQ(f.Exits(), 0);

    // Arrives after the hand-over: stays in its slot and is forgotten at the exit.
    game::Soldier* late = f.Spawn();
    late->AddToMiniGame();
    f.tw.Advance(0.25f);
    EXPECT_EQ(f.Exits(), 0);
    // The waits add up to 0.8 s before this call and 0.9 s after it, which brackets the single
    // exit.
    f.tw.Advance(0.1f);
    EXPECT_EQ(f.Exits(), 1);
    EXPECT_TRUE(f.manager->soldiers.empty());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), before + 2);
    // The exit empties the list but does not reparent the soldier: two levels up from it is still
    // the first area.
    EXPECT_EQ(late->GetTransform().Parent()->Parent(), &f.AreaAt(0).GetTransform());
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.Exits(), 1);
}

TEST(MinigameFlow, ABoardThatCompletesTwiceMovesTheRunOnOnce) {
    Flow f(3);
    f.Raise(GameEvent::MinigameEnter);
    f.Raise(GameEvent::PlinkoCompleted);
    f.tw.Advance(0.2f);
    f.Raise(GameEvent::PlinkoCompleted); // during the hand-over
    f.tw.Advance(1.0f);
    f.Raise(GameEvent::PlinkoCompleted); // after the exit, before the next area is entered
    f.tw.Advance(1.0f);
    // Three completions, one exit: index 2 would mean that a repeat had moved the run on again.
    // The third one comes when the second area is current but not entered, and must not switch its
    // camera on either.
    EXPECT_EQ(f.Exits(), 1);
    EXPECT_EQ(f.manager->currentMinigameIndex, 1);
    EXPECT_FALSE(f.CamOf(1).ActiveSelf());
}

TEST(MinigameFlow, TheDumpShowsTheIndexTheExtrasTheWaitingSoldiersAndTheAreas) {
    Flow f(3);
    f.manager->IncreaseExtraPlinkoObject(4);
    f.Spawn()->AddToMiniGame();
    game::Soldier* twice = f.Spawn();
    twice->AddToMiniGame();
    f.manager->AddToMinigame(*twice);
    f.Raise(GameEvent::MinigameExit);
    f.manager->IncreaseExtraPlinkoObject(1);
    f.Spawn()->AddToMiniGame();
    // The exit spent the 4 extras and emptied the list, so what remains is the 1 extra and the 1
    // soldier added afterwards. Whole maps are compared: a further integer written directly in the
    // manager's object fails the test until it is listed here.
    EXPECT_EQ(
        ManagerDump(),
        (std::map<std::string, int64_t>{
            {"currentMinigameIndex", 1}, {"extraPlinkoObject", 1}, {"waitingSoldiers", 1}, {"areas", 3}}));
}

TEST(MinigameFlow, AnAreaIsListedOnceAndAChildWithoutOneIsReportedAndSkipped) {
    Flow f(2, 2, {}, R"({"name": "Signpost"})");
    EXPECT_EQ(f.manager->minigames.size(), 2u);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "\"Signpost\" has no MiniGameArea"), 1);
    f.manager->AddMinigame(f.AreaAt(1));
    EXPECT_EQ(f.manager->minigames.size(), 2u);

    f.manager->ClearMinigames();
    EXPECT_EQ(f.manager->GetCurrentMinigame(), nullptr);
    f.Raise(GameEvent::MinigameEnter);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "MinigameEnter with no minigame area"), 1);
    // With an empty list there is nothing to move on to: the index stays 0, and the manager still
    // counts as being at its last area.
    f.manager->NextMinigame();
    EXPECT_EQ(f.manager->currentMinigameIndex, 0);
    EXPECT_TRUE(f.manager->LastMiniGame());
}

TEST(MinigameFlow, ALevelWithoutAreasIsReportedAndItsEventsChangeNothing) {
    Flow f(0);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Error, "no minigame area; put at least one"), 1);
    f.Raise(GameEvent::MinigameEnter);
    f.Raise(GameEvent::PlinkoCompleted);
    // The count of 1 below is this event alone, so the completion before it has not led to an exit
    // of its own.
    f.Raise(GameEvent::MinigameExit);
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.Exits(), 1) << "only the one raised here";
    EXPECT_EQ(f.band->GetMinigamePos(), nullptr);
}

TEST(MiniGameArea, ItsVolumeSendsTheSquadsBulletsBackAndLeavesOtherBodies) {
    Flow f(1);
    // Both bodies are built alike and take the same path, differing only in name and tag, so the
    // different outcome must come from those. Being kinematic, they stay where the test puts them
    // instead of falling.
    auto body = [&](const char* name, const char* tag) -> GameObject& {
        GameObject& go = f.tw.Create(name);
        go.SetTag(tag);
        go.GetTransform().SetPosition({0.0f, 1.0f, minigametest::FirstAreaZ - 3.0f});
        go.AddComponent<SphereCollider>().isTrigger = true;
        go.AddComponent<Rigidbody>().isKinematic = true;
        return go;
    };
    GameObject& bullet = body("Shot", "Bullet");
    GameObject& other = body("Ball", "PlinkoObject");
    f.tw.Step(2);
    ASSERT_TRUE(bullet.ActiveSelf()) << "still short of the area";
    for (GameObject* go : {&bullet, &other})
        go->GetTransform().SetPosition({0.0f, 1.0f, minigametest::FirstAreaZ + 3.0f});
    f.tw.Step(2);
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());
}
