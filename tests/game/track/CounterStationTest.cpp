// Counter stations as a player meets them: the bullets fill the count and evolve sliders, the sliders
// drain once hit, the stack grows at the bottom and changes its look, and the squad's collector sends
// the stack along the band into the minigame area's slots while the station sinks.
#include "tests/game/track/CollectFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using collecttest::Collect;
using game::CollectHit;
using game::CollectObject;
using game::CountEvolveManager;
using game::CountHit;
using game::EvolveHit;

namespace {

// Checks a station's two sliders, its stack and the stack's journey, using bullets, direct OnHit
// calls, the collector's volume and SendToBand. A full count slider adds an object to
// spawnedBullets, whose first entry is the bottom, and a full evolve slider changes the look of
// the whole stack. Levels and values change with the hit, while the bar, the drain and the sinking
// follow over later frames, so the tests advance time before reading those. Sent objects leave the
// list and are followed through pointers taken beforehand.
CountHit& CountOf(CountEvolveManager& s) {
    return *s.countHit.Get();
}
EvolveHit& EvolveOf(CountEvolveManager& s) {
    return *s.evolveHit.Get();
}
// What the bar shows, which lags behind currentValue while a fill is running; the two agree again
// once the fill is done.
float Bar(const CollectHit& hit) {
    return hit.slider->Value();
}
// The stack bottom first, as the looks they show.
std::vector<int> Looks(CountHit& count) {
    std::vector<int> out;
    for (const auto& h : count.spawnedBullets)
        out.push_back(h ? h->modelIndex : -1);
    return out;
}
// The shown looks of an object: exactly the one of modelIndex.
bool ShowsOnly(const CollectObject& o, int look) {
    for (size_t i = 0; i < o.models.size(); ++i)
        if (o.models[i]->ActiveSelf() != (static_cast<int>(i) == look)) return false;
    return true;
}

} // namespace

// Both maxima are 10 x level: 30 for count level 3 and 20 for evolve level 2. The look index is
// the evolve level less one, and with a spacing of 0.5 the objects stand 0, 0.5 and 1 above the
// spawn point.
TEST(CounterStation, StartsWithOneObjectPerCountLevelInTheLookOfItsEvolveLevel) {
    Collect f;
    CountEvolveManager& station = f.AddStation(3, 2);
    CountHit& count = CountOf(station);
    EXPECT_EQ(count.level, 3);
    EXPECT_EQ(EvolveOf(station).level, 2);
    EXPECT_FLOAT_EQ(count.MaxValue(), 30.0f);
    EXPECT_FLOAT_EQ(count.slider->maxValue, 30.0f);
    EXPECT_FLOAT_EQ(EvolveOf(station).MaxValue(), 20.0f);
    ASSERT_EQ(count.spawnedBullets.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CollectObject& o = *count.spawnedBullets[i].Get();
        EXPECT_EQ(o.GetTransform().Parent(), count.spawnPoint.Get());
        EXPECT_NEAR(glm::distance(o.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f * i, 0.0f)), 0.0f,
                    1e-5f);
        EXPECT_EQ(o.modelIndex, 1);
        EXPECT_TRUE(ShowsOnly(o, 1));
    }
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning) + f.tw.Logs().Count(LogLevel::Error), 0);
}

TEST(CounterStation, AFullCountSliderLevelsUpOnceDropsTheSurplusAndAddsAnObjectAtTheBottom) {
    Collect f;
    CountEvolveManager& station = f.AddStation(2, 1);
    CountHit& count = CountOf(station);
    ASSERT_FLOAT_EQ(count.MaxValue(), 20.0f);
    // A copy, because the level-up puts the new object in front: the old entries 0 and 1 must turn
    // up as 1 and 2.
    const std::vector<Handle<CollectObject>> before = count.spawnedBullets;

    ASSERT_TRUE(f.Shoot(count, 25.0f));
    EXPECT_EQ(count.level, 3);
    EXPECT_FLOAT_EQ(count.MaxValue(), 30.0f);
    EXPECT_FLOAT_EQ(count.currentValue, 6.0f) << "a fifth of the new maximum; the surplus of 5 is dropped";
    ASSERT_EQ(count.spawnedBullets.size(), 3u);
    EXPECT_EQ(count.spawnedBullets[1], before[0]);
    EXPECT_EQ(count.spawnedBullets[2], before[1]);
    EXPECT_NEAR(glm::length(count.spawnedBullets[0]->GetTransform().LocalPosition()), 0.0f, 1e-5f);

    f.tw.Advance(0.07f); // the level-up fill is done, the hit's own fill would still be running
    EXPECT_FLOAT_EQ(count.slider->maxValue, 30.0f);
    EXPECT_NEAR(Bar(count), 6.0f, 0.1f) << "the bar fills the new level, not toward the hit's 25";
    // After this the hit is about 0.25 s old. A drain tick at level 3 takes 0.012 x 3 = 0.036, and
    // about ten ticks fit into that time, so at most some 0.36 of the 6 can be gone.
    f.tw.Advance(0.13f);
    // The drain has begun at the new level's pace; the bar follows the value, not the hit's 25.
    EXPECT_GT(count.currentValue, 5.5f);
    EXPECT_LE(count.currentValue, 6.0f);
    EXPECT_NEAR(Bar(count), count.currentValue, 1e-4f);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(count.spawnedBullets[i]->GetTransform().LocalPosition().y, 0.5f * i, 1e-4f)
            << "the stack rose";
}

TEST(CounterStation, HitsBelowTheMaximumOnlyFillTheBar) {
    Collect f;
    CountHit& count = CountOf(f.AddStation(1, 1));
    // Within one frame, so the drain takes nothing in between.
    count.OnHit(4.0f);
    count.OnHit(5.0f);
    EXPECT_EQ(count.level, 1);
    EXPECT_EQ(count.spawnedBullets.size(), 1u);
    EXPECT_FLOAT_EQ(count.currentValue, 9.0f);
    count.OnHit(1.0f); // exactly full
    EXPECT_EQ(count.level, 2);
    EXPECT_EQ(count.spawnedBullets.size(), 2u);
}

TEST(CounterStation, DrainStepGrowsWithTheLevelWithinItsBounds) {
    struct Case {
        int level;
        float step;
    };
    // The step is 0.012 x level, kept between 0.005 and 0.35. Level 0 would give 0 and gets the
    // lower bound, level 29 gives 0.348 and is left as it is, and level 30 would give 0.36 and is
    // cut to 0.35.
    for (const Case c : {Case{0, 0.005f}, Case{1, 0.012f}, Case{10, 0.12f}, Case{29, 0.348f}, Case{30, 0.35f},
                         Case{80, 0.35f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(CollectHit::DrainStep(c.level), c.step, 1e-6f);
    }
}

TEST(CounterStation, AHitSliderDrainsInTwentyFiveMillisecondTicksButNeverALevelDown) {
    Collect f;
    CountEvolveManager& station = f.AddStation(1, 30);
    CountHit& count = CountOf(station);
    EvolveHit& evolve = EvolveOf(station);
    ASSERT_TRUE(f.Shoot(count, 5.0f));
    ASSERT_TRUE(f.Shoot(evolve, 100.0f));
    f.tw.Advance(0.2f); // both fills are shown: the drain runs
    ASSERT_TRUE(count.CanDecrease());
    const float count0 = count.currentValue;
    const float evolve0 = evolve.currentValue;
    f.tw.Advance(1.0f);
    // 40 ticks a second: 0.48 at level 1, capped at 0.35 a tick from level 30 on.
    EXPECT_NEAR(count0 - count.currentValue, 0.48f, 0.02f);
    // The tolerances are a little over one tick, 0.35 here and 0.012 for the count slider, as the
    // second measured may hold one tick more or less.
    EXPECT_NEAR(evolve0 - evolve.currentValue, 14.0f, 0.5f);
    EXPECT_NEAR(Bar(count), count.currentValue, 1e-4f);

    // Up to 5 units at 0.48 a second are gone after about 10.4 s, so this runs past empty: the
    // value must stop at 0 and the level must stay.
    f.tw.Advance(12.0f);
    EXPECT_FLOAT_EQ(count.currentValue, 0.0f);
    EXPECT_FLOAT_EQ(Bar(count), 0.0f);
    EXPECT_EQ(count.level, 1);
    EXPECT_EQ(count.spawnedBullets.size(), 1u);
}

TEST(CounterStation, ASliderThatWasNeverHitDoesNotDrainWhateverItsStartValue) {
    Collect f;
    const std::string json = collecttest::StationJson("Station", 20.0f, 1, 1);
    // Built without AddStation, which would take a step: the start value has to be in place before
    // the first frame. SliderConfiguration then carries it into the value and the bar. A running
    // drain would take about 0.96 in the 2 s that follow.
    GameObject* go = f.tw.Instantiate(json);
    CountHit& count = *go->GetComponent<CountEvolveManager>()->countHit.Get();
    count.startValue = 5.0f;
    count.SliderConfiguration();
    f.tw.Advance(2.0f);
    EXPECT_FALSE(count.CanDecrease());
    EXPECT_FLOAT_EQ(count.currentValue, 5.0f);
    EXPECT_FLOAT_EQ(Bar(count), 5.0f);
}

TEST(CounterStation, EvolveLevelUpsGiveTheWholeStackItsNextLookUpToTheLast) {
    Collect f;
    CountEvolveManager& station = f.AddStation(2, 1);
    CountHit& count = CountOf(station);
    EvolveHit& evolve = EvolveOf(station);
    ASSERT_EQ(Looks(count), (std::vector<int>{0, 0}));

    // The evolve maxima are 10, 20 and 30 for levels 1 to 3, so the three evolve shots of this
    // test fill the slider whatever the drain has left. The effect count rises by one per
    // level-up, not by one per object in the stack.
    ASSERT_TRUE(f.Shoot(evolve, 10.0f));
    EXPECT_EQ(evolve.level, 2);
    EXPECT_EQ(Looks(count), (std::vector<int>{1, 1}));
    EXPECT_TRUE(ShowsOnly(*count.spawnedBullets[0].Get(), 1));
    EXPECT_EQ(f.Out(game::PoolName::BulletEvolveFX), 1u);

    // A new object comes in the current look.
    ASSERT_TRUE(f.Shoot(count, 20.0f));
    EXPECT_EQ(Looks(count), (std::vector<int>{1, 1, 1}));

    ASSERT_TRUE(f.Shoot(evolve, 20.0f)); // level 3: the last look
    ASSERT_TRUE(f.Shoot(evolve, 30.0f)); // level 4: nothing further to show, the effect plays anyway
    EXPECT_EQ(evolve.level, 4);
    EXPECT_EQ(Looks(count), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(ShowsOnly(*count.spawnedBullets[2].Get(), 2));
    EXPECT_EQ(f.Out(game::PoolName::BulletEvolveFX), 3u);
}

TEST(CounterStation, TheCollectorSwitchesTheSlidersOffSoBulletsPassThrough) {
    Collect f;
    CountEvolveManager& station = f.AddStation(1, 1);
    CountHit& count = CountOf(station);
    ASSERT_TRUE(f.Shoot(count, 3.0f));
    f.Reach(*f.collector, 20.5f);
    EXPECT_FALSE(count.baseCollider->IsEnabled());
    EXPECT_FALSE(EvolveOf(station).baseCollider->IsEnabled());
    // Shoot aims at the slider's present position, so the bullet still goes where the slider has
    // sunk to. If taken, 50 would more than fill the maximum of 10 and raise the level.
    EXPECT_FALSE(f.Shoot(count, 50.0f)) << "the bullet flies on";
    EXPECT_EQ(count.level, 1);
    EXPECT_LE(count.currentValue, 3.0f);
}

TEST(CounterStation, TheCollectorSendsTheStackAlongTheBandIntoTheAreasSlotsBottomFirst) {
    Collect f;
    CountEvolveManager& station = f.AddStation(3, 2);
    CountHit& count = CountOf(station);
    std::vector<CollectObject*> stack;
    // The pointers are taken before the send because SendToBand empties spawnedBullets, while the
    // objects themselves live on.
    for (const auto& h : count.spawnedBullets)
        stack.push_back(h.Get());
    ASSERT_EQ(stack.size(), 3u);
    std::vector<glm::vec3> start;
    for (CollectObject* o : stack)
        start.push_back(o->GetTransform().Position());
    const glm::vec3 stationAt = station.GetTransform().Position();

    station.SendToBand();
    EXPECT_TRUE(station.Reached());
    EXPECT_FALSE(station.GetGameObject().GetComponent<Collider>()->IsEnabled());
    for (CollectObject* o : stack)
        EXPECT_EQ(o->GetTransform().Parent(), nullptr) << "off the stack at once";
    EXPECT_TRUE(count.spawnedBullets.empty());

    // They leave 0.1 s apart, bottom first.
    auto moved = [&](size_t i) {
        return glm::distance(stack[i]->GetTransform().Position(), start[i]) > 1e-3f;
    };
    // At 0.05 s the first object has left and the second, due at 0.1 s, has not; at 0.15 s the
    // second is on its way and the third still waits for 0.2 s.
    f.tw.Advance(0.05f);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    f.tw.Advance(0.1f);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));

    // The landing on the band: its x and y, one unit ahead; then the ride with the area.
    Transform& area = f.minigames->GetCurrentMinigame()->GetTransform();
    Transform& first = stack[0]->GetTransform();
    int frames = 0;
    // Landing shows as the object becoming a child of the area. The cap of 120 frames, about 2 s,
    // ends the loop if that does not happen, and the ASSERT after it then fails.
    while (first.Parent() != &area && frames++ < 120)
        f.tw.Step();
    ASSERT_EQ(first.Parent(), &area);
    EXPECT_NEAR(station.GetTransform().Position().y, stationAt.y - 10.0f, 1e-4f) << "the station has sunk";
    EXPECT_NEAR(first.Position().x, collecttest::BandAt.x, 1e-4f);
    EXPECT_NEAR(first.Position().y, collecttest::BandAt.y, 1e-4f);
    // The stack's base is at z 20.5, so the landing is at 21.5. One frame of riding at 5 units per
    // second is 0.083, which the tolerance allows for.
    EXPECT_NEAR(first.Position().z, start[0].z + 1.0f, 0.1f);
    f.tw.Advance(1.0f);
    EXPECT_NEAR(first.Position().z, start[0].z + 1.0f + 5.0f, 0.2f) << "rides at BandForwardSpeed";
    EXPECT_EQ(f.Out(game::PoolName::GateEnterFX), 0u);

    // 18.5 units of ride, then each takes the next free slot.
    f.tw.Advance(3.5f);
    // From z 21.5 to the first slots at z 40 the ride takes 3.7 s at 5 units per second. By now
    // 4.5 s have passed since the first landing, which leaves room for the two that set off later.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Transform& t = stack[static_cast<size_t>(i)]->GetTransform();
        EXPECT_EQ(t.Parent(), &f.Slot(i));
        EXPECT_NEAR(glm::length(t.LocalPosition()), 0.0f, 1e-4f);
        EXPECT_FALSE(stack[static_cast<size_t>(i)]->IsTravelling());
        EXPECT_EQ(stack[static_cast<size_t>(i)]->modelIndex, 1) << "keeps its look";
    }
    EXPECT_EQ(f.Out(game::PoolName::GateEnterFX), 3u);
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning) + f.tw.Logs().Count(LogLevel::Error), 0);
}

TEST(CounterStation, TheStationReactsToTheCollectorsVolumeOnceAndToNothingElse) {
    Collect f;
    CountEvolveManager& station = f.AddStation(2, 1);
    // At this z the player's box overlaps the station's volume just as the collector's does, so
    // the station must refuse the contact, not merely miss it.
    f.Reach(*f.player, 20.5f);
    EXPECT_FALSE(station.Reached()) << "the squad's body is not the collector";
    EXPECT_EQ(CountOf(station).spawnedBullets.size(), 2u);

    f.Reach(*f.collector, 20.5f);
    EXPECT_TRUE(station.Reached());
    f.tw.Advance(0.3f);
    const float sunk = station.GetTransform().Position().y;
    EXPECT_NEAR(sunk, -10.0f, 1e-4f);
    station.SendToBand(); // a second arrival changes nothing
    f.tw.Advance(0.3f);
    EXPECT_NEAR(station.GetTransform().Position().y, sunk, 1e-4f);
}

TEST(CounterStation, WithoutABandTheStackGoesStraightIntoTheSlotsAndSaysWhy) {
    Collect f;
    CountEvolveManager& station = f.AddStation(2, 1);
    std::vector<CollectObject*> stack;
    for (const auto& h : CountOf(station).spawnedBullets)
        stack.push_back(h.Get());
    f.tw.GetScene().FindRoot("Band")->SetActive(false);
    station.SendToBand();
    f.tw.Advance(0.3f);
    EXPECT_EQ(stack[0]->GetTransform().Parent(), &f.Slot(0));
    EXPECT_EQ(stack[1]->GetTransform().Parent(), &f.Slot(1));
    EXPECT_TRUE(f.tw.Logs().Contains("no BandManager"));
}

// The stations stand 40 units apart, so shots at A leave B alone. The sums start at 2 + 3 = 5
// objects and 1 + 2 = 3 evolve levels. A gains one of each, giving 6 and 4, and once A's three
// objects are sent, B's 3 remain.
TEST(CounterStation, TheDumpSumsTheStacksAndEvolveLevelsOfTheLevelsStations) {
    Collect f;
    CountEvolveManager& a = f.AddStation(2, 1, 20.0f, "A");
    f.AddStation(3, 2, 60.0f, "B");
    EXPECT_EQ(f.Dump("CountEvolveManager.stations"), 2);
    EXPECT_EQ(f.Dump("CountEvolveManager.stacked"), 5);
    EXPECT_EQ(f.Dump("CountEvolveManager.evolveLevel"), 3);

    ASSERT_TRUE(f.Shoot(CountOf(a), 20.0f));
    ASSERT_TRUE(f.Shoot(EvolveOf(a), 10.0f));
    EXPECT_EQ(f.Dump("CountEvolveManager.stacked"), 6);
    EXPECT_EQ(f.Dump("CountEvolveManager.evolveLevel"), 4);

    a.SendToBand();
    EXPECT_EQ(f.Dump("CountEvolveManager.stacked"), 3) << "sent objects belong to the minigame";
}

TEST(CounterStation, MissingPiecesAreReportedAndNothingBreaks) {
    Collect f;
    GameObject* go = f.tw.Instantiate(R"({"name": "Bare", "components": [{"type": "CountEvolveManager"},
        {"type": "BoxCollider", "isTrigger": true}], "children": [{"name": "Hit", "components": [
        {"type": "CountHit"}, {"type": "BoxCollider", "isTrigger": true}]}]})");
    ASSERT_NE(go, nullptr);
    f.tw.Step();
    EXPECT_GE(f.tw.Logs().Count(LogLevel::Error), 3);
    CountHit& hit = *go->GetTransform().Find("Hit")->GetGameObject().GetComponent<CountHit>();
    EXPECT_EQ(hit.spawnedBullets.size(), 1u) << "the stack stands on the slider itself";
    // The calls from here on run with no slider, spawn point or linked hits, and the test passes
    // if they return. The second advanced at the end gives work they put off the chance to run as
    // well.
    hit.OnHit(100.0f);
    go->GetComponent<CountEvolveManager>()->OnEvolveLevelUp(true);
    go->GetComponent<CountEvolveManager>()->SendToBand();
    f.tw.Advance(1.0f);
}
