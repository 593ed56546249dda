// The shipped minigame pieces as a level author places them: the area template (zone, slots, camera,
// board), the band with a belt for every era, and the squad's collector in the main scene, which
// sweeps the track ahead of the squad without making the squad's own zones fire twice.
#include "engine/content/ContentLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Core.h"
#include "game/minigames/BandAnimation.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/Plinko.h"
#include "game/runner/Player.h"
#include "game/track/BarObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace engine;

namespace {

// Content problems are filtered by a piece of the file path, so faults in unrelated content don't
// fail the test. The failures are non-fatal, so one run lists them all.
void ExpectNoProblemsIn(test::TestWorld& tw, std::string_view where) {
    for (const auto& p : tw.Content().Problems())
        if (p.file.find(where) != std::string::npos) ADD_FAILURE() << p.ToString();
}

// Warnings and errors of the flow's own components (the board's are its own tests' business).
void ExpectNoFlowComplaints(test::TestWorld& tw) {
    for (const LogLine& line : tw.Logs().Lines())
        for (const char* who : {"MiniGameArea", "MinigameManager", "BandAnimation", "BandManager"})
            if (line.level >= LogLevel::Warning && line.text.find(who) != std::string::npos)
                ADD_FAILURE() << line.text;
}

// A world over the game's real content folder with only the bus and the year manager in it, so a
// template is judged by itself, without the main scene.
struct Shipped {
    test::TestWorld tw;
    explicit Shipped(int era = 0) {
        tw.UseContentFolder(test::TestWorld::GameContentRoot());
        // The project's layers, before any template that names one is compiled (as the game does).
        tw.GetWorld().Service<PhysicsWorld>();
        // Stored before YearManager is added below, so the era is already there when the manager
        // comes up.
        Prefs::SetInt("_YEAR", era);
        tw.Add<game::EventManager>("Bus");
        tw.Add<game::YearManager>("Years");
    }
};

} // namespace

// Checks the promises a level author relies on when dropping the template on a track. Pointers are
// asserted before use, because going on with a null one would crash the run instead of failing the
// test.
TEST(MinigameContent, TheAreaHasAZoneAcrossTheTrackSlotsBesideItAndAHiddenCamera) {
    Shipped f;
    GameObject* root = f.tw.InstantiateTemplate("templates/minigames/MinigameArea");
    ASSERT_NE(root, nullptr);
    f.tw.Step();
    ExpectNoProblemsIn(f.tw, "templates/minigames/MinigameArea");
    ExpectNoFlowComplaints(f.tw);

    const game::MiniGameArea* area = root->GetComponent<game::MiniGameArea>();
    ASSERT_NE(area, nullptr);
    ASSERT_GE(area->slotPositions.size(), 10u);
    // A set drops repeats, so comparing its size with the list's further down catches a slot that
    // was entered twice.
    std::set<const Transform*> distinct;
    for (const auto& handle : area->slotPositions) {
        const Transform* slot = handle.Get();
        ASSERT_NE(slot, nullptr);
        distinct.insert(slot);
        // Measured in the area's own space, so the limits describe the template and not the place
        // where it happens to stand.
        const glm::vec3 at = root->GetTransform().InverseTransformPoint(slot->Position());
        EXPECT_LT(at.x, -5.0f) << "beside the track: " << slot->Path();
        EXPECT_GE(at.z, 0.0f) << slot->Path();
        EXPECT_LE(at.z, 6.0f) << slot->Path();
    }
    EXPECT_EQ(distinct.size(), area->slotPositions.size());
    // Nobody has been seated yet, so the first slot is the one handed out.
    EXPECT_EQ(area->GetSlot(), area->slotPositions[0].Get());

    Transform* zone = root->GetTransform().Find("Zone");
    ASSERT_NE(zone, nullptr);
    // The tag is what makes this box a minigame zone; the collector test at the end of the file
    // tags its hand-made zone the same way and expects MinigameEnter from it.
    EXPECT_TRUE(zone->GetGameObject().CompareTag("Minigame"));
    const auto* box = zone->GetGameObject().GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger && box->IsEnabled());
    EXPECT_GE(box->size.x, 10.0f) << "across the whole track";
    // This is a second box, on the root itself, separate from the one on the Zone child.
    const auto* volume = root->GetComponent<BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger) << "the volume that swallows bullets";

    const GameObject* cam = area->miniGameCam.Get();
    ASSERT_NE(cam, nullptr);
    // It has to start inactive: its priority is above the follow camera's, so an active one would
    // take over the view before the minigame begins.
    EXPECT_FALSE(cam->ActiveSelf());
    const auto* vcam = cam->GetComponent<VirtualCamera>();
    ASSERT_NE(vcam, nullptr);
    EXPECT_GT(vcam->priority, 10) << "above the main scene's follow camera";
    EXPECT_GT(vcam->blendTime, 0.0f);
    EXPECT_NE(area->plinko.Get(), nullptr);
}

class ShippedBand : public testing::TestWithParam<int> {};

// Runs once per era. The frame stepped before the checks is the belt's first, on which it picks
// its material but does not scroll yet.
TEST_P(ShippedBand, WearsItsErasBeltAndScrollsItAtTheShippedSpeed) {
    const int era = GetParam();
    Shipped f(era);
    GameObject* root = f.tw.InstantiateTemplate("templates/minigames/Band");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<game::BandManager>(), nullptr);
    f.tw.Step();
    ExpectNoProblemsIn(f.tw, "templates/minigames/Band");
    // The materials live in another folder than the template, so their problems need a filter of
    // their own.
    ExpectNoProblemsIn(f.tw, "assets/materials/Band");
    ExpectNoFlowComplaints(f.tw);

    Transform* belt = root->GetTransform().Find("Belt");
    ASSERT_NE(belt, nullptr);
    const auto* band = belt->GetGameObject().GetComponent<game::BandAnimation>();
    ASSERT_NE(band, nullptr);
    // Asserted rather than expected, because the era, up to 3, indexes this list below.
    ASSERT_EQ(band->bandMaterials.size(), 4u) << "one belt per era";
    for (const Material* m : band->bandMaterials) {
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->mainTexture.empty()) << m->GetName() << " needs a texture that shows the scroll";
    }
    Material* worn = band->bandMaterials[static_cast<size_t>(era)];
    EXPECT_EQ(band->bandRenderer.Get()->SharedMaterial(), worn);

    // The same rule as in the belt's own tests, the configured speed over 100 per frame, but with
    // the shipped speed. A step of 0 would let a belt that stands still pass, hence the assertion.
    const float step = game::GameConfig::Instance()->BandTileAnimationSpeed / 100.0f;
    ASSERT_GT(step, 0.0f);
    const float before = worn->GetTextureOffset("_MainTex").y;
    f.tw.Step();
    EXPECT_NEAR(worn->GetTextureOffset("_MainTex").y, before - step, 1e-5f);
    // The material is an asset shared by whatever wears it, so an offset left behind would outlive
    // this belt.
    root->SetActive(false);
    EXPECT_EQ(worn->GetTextureOffset("_MainTex"), glm::vec2(0.0f)) << "shared: the next level starts clean";
}

INSTANTIATE_TEST_SUITE_P(Eras, ShippedBand, testing::Values(0, 1, 2, 3));

// Plays a stretch of the real main scene. The collector travels ahead of the squad and reaches
// every zone first, so if its contacts counted as the player's, an event would be raised once for
// the collector and once more for the squad.
TEST(Collector, TheSquadSweepsTheTrackAheadOnItsOwnBodyAndItsZonesStillFireOnce) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.GetWorld().Service<PhysicsWorld>();
    tw.GetWorld().LoadScene("Game");
    tw.Step(2);
    game::Player* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    Transform* collector = player->GetTransform().FindDeep("Collector");
    ASSERT_NE(collector, nullptr);
    GameObject& c = collector->GetGameObject();
    EXPECT_TRUE(c.CompareTag("Collector"));
    ASSERT_NE(c.GetComponent<Rigidbody>(), nullptr)
        << "its own body: the player's handlers never see its contacts";
    EXPECT_TRUE(c.GetComponent<Rigidbody>()->isKinematic);
    ASSERT_NE(c.GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(c.GetComponent<BoxCollider>()->isTrigger);

    // Counts instead of flags, since raising twice is the failure looked for. A name that was not
    // raised reads as 0.
    std::map<std::string, int> raised;
    game::EventManager* bus = game::EventManager::Instance();
    for (game::GameEvent e : {game::GameEvent::ReachedFinish, game::GameEvent::MinigameEnter})
        bus->SubscribeEvent(e, [&raised, e] { ++raised[std::string(game::GameEventName(e))]; });

    // The track ahead: the finish line, a bar in the squad's path, then a minigame zone.
    const float z = player->GetTransform().Position().z;
    // Makes a trigger box 10 wide, 4 high and 1 deep, standing on the ground: the centre at y = 2
    // spans heights 0 to 4. `at` is the distance ahead of where the player starts, and the tag
    // also serves as the object's name.
    auto zone = [&](const char* tag, float at) {
        GameObject& go = tw.Create(tag);
        go.SetTag(tag);
        go.GetTransform().SetPosition({0.0f, 0.0f, z + at});
        auto& box = go.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {10.0f, 4.0f, 1.0f};
        box.center = {0.0f, 2.0f, 0.0f};
    };
    // The pieces stand 6, 12 and 20 units ahead, far enough apart to be met one after another.
    zone("Finish", 6.0f);
    GameObject* bar = tw.InstantiateTemplate("templates/track/bars/Bar");
    ASSERT_NE(bar, nullptr);
    bar->GetTransform().SetPosition({0.0f, 0.0f, z + 12.0f});
    zone("Minigame", 20.0f);

    game::GameManager::Instance()->StartGame();
    float waited = 0.0f;
    // The run ends once the squad is past the minigame zone, whose far side is at 20.5. The limit
    // of about 10 simulated seconds keeps a squad that gets stuck from hanging the test; the
    // checks below then report what was missed.
    while (player->GetTransform().Position().z < z + 21.0f && waited < 10.0f) {
        tw.Advance(0.1f);
        waited += 0.1f;
    }
    // Leaves time for a late second event to arrive before the counts are read.
    tw.Advance(2.0f);
    EXPECT_EQ(raised["ReachedFinish"], 1);
    EXPECT_EQ(raised["MinigameEnter"], 1);
    EXPECT_FALSE(bar->ActiveSelf()) << "the collector sank the bar in the squad's path";
}
