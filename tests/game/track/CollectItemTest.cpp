// Levelled items, pillars and holders as a player meets them, and the shipped templates of the
// collectables as a level designer places them.
#include "engine/content/ContentLibrary.h"
#include "engine/haptics/HapticPattern.h"
#include "engine/ui/Canvas.h"
#include "tests/game/track/CollectFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using collecttest::Collect;
using game::CollectItem;
using game::CollectItemParent;
using game::UpgradeObject;

namespace {

// Drives items, pillars and holders with bullets and passing bodies, then reads back their public
// fields, models and labels. The JSON builders make the objects, Place sets them at world z 20 and
// gives them a first frame, and ShootAt fires the fixture's one bullet at Target. A shot takes
// three frames, while bars and delayed level-ups need longer, so the tests advance the world
// before they read those. The closing tests load templates from the game's own content folder and
// treat a reported content problem or a logged warning as a failure.
const char* Labels =
    R"({"name": "Canvas", "children": [{"name": "Slider", "components": [{"type": "Slider"}]},
    {"name": "First", "components": [{"type": "Text"}]}, {"name": "Last", "components": [{"type": "Text"}]}]})";

// The models hang under Root and the canvas is Root's sibling, so turning modelRoot during the
// spin leaves the bar and the labels unturned.
std::string ItemJson(int level) {
    return R"({"name": "Item", "components": [{"type": "CollectItem", "level": )" + std::to_string(level) +
           R"(, "modelRoot": "Root", "baseCollider": "", "canvas": "Canvas", "slider": "Canvas/Slider",
        "firstText": "Canvas/First", "lastText": "Canvas/Last", "models": ["Root/M0", "Root/M1", "Root/M2"]},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 1]}],
      "children": [{"name": "Root", "children": [{"name": "M0"}, {"name": "M1", "active": false},
        {"name": "M2", "active": false}]}, )" +
           std::string(Labels) + "]}";
}

std::string PillarJson(float health, float increase) {
    return R"({"name": "Pillar", "components": [{"type": "UpgradeObject", "health": )" +
           std::to_string(health) + R"(, "healthIncreaseAmount": )" + std::to_string(increase) +
           R"(, "slider": "Canvas/Slider",
        "firstLevelText": "Canvas/First", "lastLevelText": "Canvas/Last", "models": ["M0", "M1", "M2"]},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 1]}],
      "children": [{"name": "M0"}, {"name": "M1", "active": false}, {"name": "M2", "active": false}, )" +
           std::string(Labels) + "]}";
}

// Middle of the trigger box of an object placed at z 20: the box centre (0, 1, 0) plus (0, 0, 20).
// A test that places its object elsewhere needs another target.
const glm::vec3 Target{0.0f, 1.0f, 20.0f};

std::string Label(const Handle<engine::Text>& label) {
    return label->text;
}
// Index of the one active model; -1 when none or several are.
template <class Models> int Shown(const Models& models) {
    int shown = -1;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i]->ActiveSelf()) {
            // A second active model gives -1 as well, so a test expecting index 1 also fails when
            // the old look is left on beside the new one.
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
    return shown;
}

} // namespace

// With A = 10 the threshold is 10 at level 0 and 10 + 10 x 1 = 20 at level 1. The shot of 12
// passes the first, the bar keeps a third of the old 10, and the full 12 still counts in the
// potion total.
TEST(CollectItem, ShowsTheNextTwoLevelsAndLevelsUpWhenTheBarIsFull) {
    Collect f;
    CollectItem& item = *f.Place(ItemJson(0), 20.0f).GetComponent<CollectItem>();
    EXPECT_EQ(Label(item.firstText), "1");
    EXPECT_EQ(Label(item.lastText), "2");
    EXPECT_FLOAT_EQ(item.levelUpValue, 10.0f);
    EXPECT_FLOAT_EQ(item.slider->maxValue, 10.0f);
    EXPECT_EQ(Shown(item.models), 0);

    ASSERT_TRUE(f.ShootAt(Target, 12.0f));
    EXPECT_EQ(item.level, 0) << "the level-up waits for the bar";
    f.tw.Advance(0.2f);
    EXPECT_EQ(item.level, 1);
    EXPECT_EQ(Label(item.firstText), "2");
    EXPECT_EQ(Label(item.lastText), "3");
    EXPECT_EQ(Shown(item.models), 1);
    EXPECT_FLOAT_EQ(item.levelUpValue, 20.0f) << "10 + A x the new level";
    EXPECT_NEAR(item.currentValue, 10.0f / 3.0f, 1e-4f)
        << "a third of the threshold reached; the rest is dropped";
    EXPECT_FLOAT_EQ(item.slider->maxValue, 20.0f);
    EXPECT_NEAR(item.slider->Value(), 10.0f / 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(item.GetTotalPotion(), 12.0f);
    EXPECT_EQ(f.Out(game::PoolName::NewEvolveFX), 1u);
}

TEST(CollectItem, AStartLevelSetsTheThresholdAndTheLabels) {
    struct Case {
        int level;
        float threshold;
        const char* first;
        const char* last;
    };
    // The labels are level + 1 and level + 2, the threshold 10 + 10 x level. Level 9 covers the
    // step to two-digit labels.
    for (const Case c : {Case{0, 10.0f, "1", "2"}, Case{2, 30.0f, "3", "4"}, Case{9, 100.0f, "10", "11"}}) {
        SCOPED_TRACE(c.level);
        Collect f;
        CollectItem& item = *f.Place(ItemJson(c.level), 20.0f).GetComponent<CollectItem>();
        EXPECT_FLOAT_EQ(item.levelUpValue, c.threshold);
        EXPECT_EQ(Label(item.firstText), c.first);
        EXPECT_EQ(Label(item.lastText), c.last);
    }
}

// Hits of 4 bring the bar to 12 on the third shot, past the threshold of 10, yet the item is still
// at level 0 after the fifth. The wait after a hit must therefore be longer than the gap between
// two shots.
TEST(CollectItem, AFastStreamOfHitsPostponesTheLevelUpUntilItPauses) {
    Collect f;
    CollectItem& item = *f.Place(ItemJson(0), 20.0f).GetComponent<CollectItem>();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(f.ShootAt(Target, 4.0f)); // 0.05 s apart
    EXPECT_EQ(item.level, 0);
    EXPECT_FLOAT_EQ(item.currentValue, 20.0f);
    f.tw.Advance(0.2f);
    EXPECT_EQ(item.level, 1) << "one level, however much the bar held";
    EXPECT_FLOAT_EQ(item.GetTotalPotion(), 20.0f);
}

TEST(CollectItem, EachHitGivesSoundVibrationAndAnEffectWhereTheBulletIs) {
    Collect f;
    f.Place(ItemJson(0), 20.0f);
    ASSERT_TRUE(f.ShootAt(Target, 2.0f));
    const std::vector<PlayedSound> sounds = f.Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_STREQ(sounds[0].clip.data(), "hit");
    const std::vector<PlayedHaptic> haptics = f.Haptics();
    ASSERT_EQ(haptics.size(), 1u);
    EXPECT_EQ(haptics[0].pattern, HapticPattern::MediumImpact);
    ASSERT_EQ(f.Out(game::PoolName::HitFX), 1u);
    // The four effect pools hold copies of one template, so their objects share the name Fx and
    // the active check picks the one taken out. The expected spot is z 19, one unit before the
    // shot. ShootAt has by then moved the bullet to y -50, so an effect still tied to it would
    // fail here.
    bool placed = false;
    for (Transform* t : f.pools->GetTransform().Children())
        if (t->GetGameObject().ActiveSelf() && t->GetGameObject().GetName() == "Fx")
            placed |= glm::distance(t->Position(), Target + glm::vec3(0.0f, 0.0f, -1.0f)) < 1e-4f;
    EXPECT_TRUE(placed) << "the hit effect shows just before the bullet";
}

TEST(CollectItem, ModelsStopAtTheLastWhileTheLevelGoesOn) {
    Collect f;
    CollectItem& item = *f.Place(ItemJson(0), 20.0f).GetComponent<CollectItem>();
    for (int i = 0; i < 4; ++i) {
        // The threshold is read anew in each round, so the shots are 10, 20, 30 and 40 and fill
        // the bar without relying on the carried third.
        ASSERT_TRUE(f.ShootAt(Target, item.levelUpValue));
        f.tw.Advance(0.2f);
    }
    EXPECT_EQ(item.level, 4);
    EXPECT_EQ(item.ModelIndex(), 2);
    EXPECT_EQ(Shown(item.models), 2);
    EXPECT_EQ(Label(item.firstText), "5");
    EXPECT_EQ(Label(item.lastText), "6");
}

TEST(CollectItem, TheModelSpinsOnceAroundAndSettlesUpright) {
    Collect f;
    CollectItem& item = *f.Place(ItemJson(0), 20.0f).GetComponent<CollectItem>();
    ASSERT_TRUE(f.ShootAt(Target, 10.0f));
    f.tw.Advance(0.3f); // the check, then halfway round
    const glm::quat mid = item.modelRoot->LocalRotation();
    // The absolute dot product with the identity is the cosine of half the turn, so 0.99 stands
    // for a turn of about 16 degrees. The abs is needed because q and -q are the same rotation and
    // a full turn may end on either.
    EXPECT_LT(std::abs(glm::dot(mid, glm::quat(1, 0, 0, 0))), 0.99f);
    f.tw.Advance(0.3f);
    EXPECT_NEAR(std::abs(glm::dot(item.modelRoot->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST(CollectItem, TheSquadsBodySwitchesItOffSoBulletsPassThrough) {
    Collect f;
    CollectItem& item = *f.Place(ItemJson(0), 20.0f).GetComponent<CollectItem>();
    f.Reach(*f.player, 20.0f);
    EXPECT_FALSE(item.baseCollider->IsEnabled());
    // Reach has already moved the body away again, so the bullet gets through because the collider
    // stays off after the contact.
    EXPECT_FALSE(f.ShootAt(Target, 5.0f));
    EXPECT_FLOAT_EQ(item.GetTotalPotion(), 0.0f);
    item.DisableCanvas();
    EXPECT_FALSE(item.canvas->ActiveSelf());
}

// A pillar starts at level 1, has levelled up by the time the shot returns, and keeps the surplus:
// 12 - 10 = 2. The next threshold is 10 + 5 x 1 = 15. The bar follows later, so the slider is read
// after another 0.2 s.
TEST(UpgradeObject, AFullHealthBarRaisesTheLevelAndCarriesTheSurplusOver) {
    Collect f;
    UpgradeObject& pillar = *f.Place(PillarJson(10.0f, 5.0f), 20.0f).GetComponent<UpgradeObject>();
    EXPECT_EQ(Label(pillar.firstLevelText), "1");
    EXPECT_EQ(Label(pillar.lastLevelText), "2");
    EXPECT_FLOAT_EQ(pillar.slider->maxValue, 10.0f);

    ASSERT_TRUE(f.ShootAt(Target, 12.0f));
    EXPECT_EQ(pillar.level, 2);
    EXPECT_FLOAT_EQ(pillar.CurrentHealth(), 2.0f);
    EXPECT_FLOAT_EQ(pillar.health, 15.0f);
    EXPECT_EQ(Label(pillar.firstLevelText), "2");
    EXPECT_EQ(Label(pillar.lastLevelText), "3");
    EXPECT_EQ(Shown(pillar.models), 1);
    f.tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(pillar.slider->maxValue, 15.0f);
    EXPECT_NEAR(pillar.slider->Value(), 2.0f, 1e-4f);
}

TEST(UpgradeObject, HitsAddUpAndTheThresholdGrowsWithEachLevel) {
    Collect f;
    UpgradeObject& pillar = *f.Place(PillarJson(10.0f, 5.0f), 20.0f).GetComponent<UpgradeObject>();
    ASSERT_TRUE(f.ShootAt(Target, 5.0f));
    ASSERT_TRUE(f.ShootAt(Target, 4.0f));
    EXPECT_EQ(pillar.level, 1);
    f.tw.Advance(0.2f);
    EXPECT_NEAR(pillar.slider->Value(), 9.0f, 1e-4f);

    // Level by level: 10, then 15, 25, 40 (health + 5 x (level - 1)); past the last model the last
    // one stays.
    struct Step {
        float damage;
        int level;
        float health;
        float carried;
    };
    // The bar holds 5 + 4 = 9, so a hit of 1 fills it exactly and carries nothing. The last hit of
    // 30 meets a threshold of 25, carries 5 and sets the next one to 25 + 5 x 3 = 40.
    for (const Step s :
         {Step{1.0f, 2, 15.0f, 0.0f}, Step{15.0f, 3, 25.0f, 0.0f}, Step{30.0f, 4, 40.0f, 5.0f}}) {
        SCOPED_TRACE(s.level);
        ASSERT_TRUE(f.ShootAt(Target, s.damage));
        EXPECT_EQ(pillar.level, s.level);
        EXPECT_FLOAT_EQ(pillar.health, s.health);
        EXPECT_FLOAT_EQ(pillar.CurrentHealth(), s.carried);
    }
    EXPECT_EQ(Shown(pillar.models), 2);
}

// One hit raises one level at most. After 100 the pillar holds 90 against a new threshold of 15
// and still stays at level 2; the next hit makes it 91, takes 15 off and leaves 76.
TEST(UpgradeObject, ABigSurplusWaitsForTheNextHitToLevelAgain) {
    Collect f;
    UpgradeObject& pillar = *f.Place(PillarJson(10.0f, 5.0f), 20.0f).GetComponent<UpgradeObject>();
    ASSERT_TRUE(f.ShootAt(Target, 100.0f));
    EXPECT_EQ(pillar.level, 2);
    EXPECT_FLOAT_EQ(pillar.CurrentHealth(), 90.0f);
    ASSERT_TRUE(f.ShootAt(Target, 1.0f));
    EXPECT_EQ(pillar.level, 3);
    EXPECT_FLOAT_EQ(pillar.CurrentHealth(), 76.0f);
}

TEST(CollectItemParent, SwallowsBulletsAndSinksAwayOnceWhenTheCollectorComes) {
    Collect f;
    GameObject& holder = f.Place(R"({"name": "Holder", "components": [{"type": "CollectItemParent"},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 1]}],
        "children": [{"name": "OnTop"}]})",
                                 20.0f);
    EXPECT_TRUE(f.ShootAt(Target, 5.0f));
    EXPECT_TRUE(holder.ActiveSelf());

    // The second arrival comes about 0.05 s after the first, with the holder still on its way
    // down. Another sink of 10 from there would end below the -10 checked at the end.
    f.Reach(*f.collector, 20.0f);
    f.Reach(*f.collector, 20.0f); // it comes again while the holder goes down
    f.tw.Advance(0.1f);
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_LT(holder.GetTransform().Position().y, 0.0f);
    f.tw.Advance(0.3f);
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_FALSE(holder.GetComponent<Collider>()->IsEnabled());
    EXPECT_NEAR(holder.GetTransform().Position().y, -10.0f, 1e-4f) << "sunk once, not twice";
}

// ------------------------------------------------------------------ shipped templates

namespace {

// Content problems can concern other files of the folder, so they are filtered by file name; log
// lines count whoever wrote them. Returning the texts instead of a number lets a failed comparison
// print what went wrong.
std::vector<std::string> Problems(test::TestWorld& tw) {
    std::vector<std::string> out;
    for (const auto& p : tw.Content().Problems())
        if (p.file.find("Collect") != std::string::npos ||
            p.file.find("CounterStation") != std::string::npos ||
            p.file.find("UpgradePillar") != std::string::npos)
            out.push_back(p.ToString());
    for (const LogLine& line : tw.Logs().Lines())
        if (line.level >= LogLevel::Warning) out.push_back(line.text);
    return out;
}

// The content folder is set first because the pool entries name templates from it. The pools get a
// step before a station is built, since its stack is made of pooled objects. No band or minigame
// manager exists here, so these tests stop short of sending a stack away.
struct Shipped {
    test::TestWorld tw;
    Shipped() {
        tw.UseContentFolder(test::TestWorld::GameContentRoot());
        (void)tw.GetWorld().Service<PhysicsWorld>();
        tw.Add<game::EventManager>("Bus");
        tw.Instantiate(R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "CollectObject", "Size": 4, "Prefab": ["templates/pool/CollectObject"]},
            {"poolName": "BulletEvolveFX", "Size": 1, "Prefab": ["templates/pool/BulletEvolveFX"]}]}]})");
        tw.Step();
    }
};

} // namespace

TEST(ShippedCollectables, EachTemplateBuildsCleanly) {
    for (const char* name :
         {"templates/track/CounterStation", "templates/track/CollectItem", "templates/track/UpgradePillar",
          "templates/track/CollectItemParent", "templates/pool/CollectObject"}) {
        SCOPED_TRACE(name);
        // A new world per template, since Problems reads the whole log and would count one
        // template's warning against the next.
        Shipped f;
        ASSERT_NE(f.tw.InstantiateTemplate(name), nullptr);
        f.tw.Step(2);
        EXPECT_EQ(Problems(f.tw), std::vector<std::string>{});
    }
}

TEST(ShippedCollectables, TheStationStacksAndEvolvesAndItsBarsStandOnWorldCanvases) {
    Shipped f;
    GameObject* go = f.tw.InstantiateTemplate("templates/track/CounterStation");
    ASSERT_NE(go, nullptr);
    f.tw.Step();
    game::CountEvolveManager& station = *go->GetComponent<game::CountEvolveManager>();
    game::CountHit& count = *station.countHit.Get();
    game::EvolveHit& evolve = *station.evolveHit.Get();
    // The casts give both pointers one type; a braced list of CountHit and EvolveHit pointers
    // would not compile in a range for.
    for (const game::CollectHit* hit :
         {static_cast<const game::CollectHit*>(&count), static_cast<const game::CollectHit*>(&evolve)}) {
        ASSERT_NE(hit->slider.Get(), nullptr);
        const Canvas* canvas = hit->slider->GetGameObject().GetComponentInParent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->IsWorldSpace());
        EXPECT_EQ(hit->baseCollider->GetGameObject().GetComponent<game::CollectHit>(), hit)
            << "the slider sits on its own trigger volume";
    }
    ASSERT_EQ(count.spawnedBullets.size(), 1u);
    const game::CollectObject& first = *count.spawnedBullets[0].Get();
    ASSERT_GE(first.models.size(), 3u);

    // Both sliders are filled to exactly their maximum with no frame in between. Count goes first,
    // so the object it adds is already in the stack when evolve raises the look, and both objects
    // must change to index 1.
    count.OnHit(count.MaxValue());
    evolve.OnHit(evolve.MaxValue());
    ASSERT_EQ(count.spawnedBullets.size(), 2u);
    for (const auto& h : count.spawnedBullets)
        EXPECT_EQ(Shown(h->models), 1);
    EXPECT_EQ(Problems(f.tw), std::vector<std::string>{});
}
