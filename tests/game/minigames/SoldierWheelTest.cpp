// The soldier wheel: power from bullets, the spin thresholds (tutorial and tuned), the seeded roll and
// the reward read from where the disc stops, the wheel's level from capacity level-ups, the send-off
// when the collector comes (during a spin too), the slice effects, the luck labels, its part of the
// state dump, bad content, and the shipped template.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/core/FindFirstObjectOfType.h"
#include "engine/core/StateRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/Text3D.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/minigames/LuckPercentage.h"
#include "game/minigames/SoldierWheel.h"
#include "game/runner/Bullet.h"
#include "game/runner/PlayerStats.h"
#include "game/runner/Soldier.h"
#include "game/services/PoolManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using game::GameEvent;
using game::PoolName;
using game::SoldierType;

namespace {

// World z of the wheel. The scene puts the wheel's root here, Shoot and CollectorArrives bring
// their objects to it, and PointPosition adds it to get world positions, so these must keep using
// the same value.
constexpr float WheelZ = 20.0f;

// What one test varies; a default-built Settings gives a wheel with no tutorial, no luck, era 0
// and a first threshold of 30. The tests use designated initializers, which must name the fields
// in the order declared here, so reordering the fields breaks them.
struct Settings {
    // Raw JSON array text, pasted unchanged into the game config, so a test can also pass an empty
    // or one-entry list.
    std::string thresholds = "[30, 45, 60]";
    /// Era 0, level 0 through a LevelManager.
    bool tutorial = false;
    // Becomes PlayerStats' BaseLuck through std::to_string, so fractions survive: 5.9 is written
    // with its decimals, and the wheel does the truncating.
    float luck = 0.0f;
    /// Stored era index, read through a YearManager.
    int era = 0;
    /// Comma-led JSON members added to the SoldierWheel.
    std::string wheelFields;
    /// Platforms in the wheel, three points each.
    int platforms = 2;
};

// A soldier of one kind with a single model.
std::string SoldierJson(const char* kind) {
    // The kind serves as object name and as soldierType, so it has to be a name the Soldier
    // component can parse. The one child M0 is the model that soldierModels refers to.
    return std::string(R"({"name": ")") + kind + R"(", "components": [
        {"type": "Soldier", "soldierType": ")" + kind + R"(", "soldierModels": [{"models": ["M0"]}]},
        {"type": "SphereCollider", "isTrigger": true, "radius": 0.4},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
      "children": [{"name": "M0", "active": false}]})";
}

// Platform p's point i stands at x -4 + i * 0.5, z 2 + p * 1.5 (local to the wheel).
glm::vec3 PointPosition(int p, int i) {
    // Returns a world position, because the tests compare it with a soldier's Position(). For
    // example platform 1, point 2 is x = -4 + 1.0 = -3 and z = 20 + 2 + 1.5 = 23.5.
    return {-4.0f + 0.5f * static_cast<float>(i), 0.0f, WheelZ + 2.0f + 1.5f * static_cast<float>(p)};
}

// Builds the wheel template as text: first the platform list and the matching point objects, then
// the fixed hierarchy around them. The paths in the component must match the names of the children
// below it, so a renamed child needs its path changed too.
std::string WheelJson(const Settings& s) {
    std::string platforms, platformObjects;
    for (int p = 0; p < s.platforms; ++p) {
        std::string points, objects;
        for (int i = 0; i < 3; ++i) {
            // The wheel's root stands unrotated at (0, 0, WheelZ), so taking WheelZ off the world
            // position gives the local one that the template needs. Platform 0, point 0 goes from
            // z 22 to z 2.
            const glm::vec3 at = PointPosition(p, i) - glm::vec3(0.0f, 0.0f, WheelZ);
            // The component refers to a point by its path from the wheel, such as "P0/S1", while
            // the object itself is nested under P0 and is named just "S1".
            const std::string name = "P" + std::to_string(p) + "/S" + std::to_string(i);
            points += std::string(i ? ", " : "") + "\"" + name + "\"";
            objects += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) +
                       R"(", "transform": {"position": [)" + std::to_string(at.x) + ", 0, " +
                       std::to_string(at.z) + "]}}";
        }
        // The order of this array matters: spin n takes entry n - 1. With zero platforms the loop
        // never runs and the list stays an empty but valid array.
        platforms += std::string(p ? ", " : "") + R"({"spawnPoints": [)" + points + "]}";
        // Each entry starts with a comma, even the first, because the platforms are appended after
        // the Luck object, which is already in the children list.
        platformObjects += R"(, {"name": "P)" + std::to_string(p) + R"(", "children": [)" + objects + "]}";
    }
    // The trigger box spans x -5 to 5, y 0 to 6 and half a unit either side of WheelZ, so it holds
    // both the shot position at y 3 and the collector at y 1. wheelFields goes in after the
    // regular fields, and a test may repeat a key there to replace its value.
    return R"({"name": "Wheel", "transform": {"position": [0, 0, )" + std::to_string(WheelZ) + R"(]},
      "components": [
        {"type": "SoldierWheel", "levelText": "Hud/Level", "wheel": "Disc",
         "commonSoldierSlider": "Disc/Common", "rareSoldierSlider": "Disc/Rare", "epicSoldierSlider": "Disc/Epic",
         "powerBar": "Hud/Power",
         "soldierImages": ["Disc/CommonPivot/Icon", "Disc/RarePivot/Icon", "Disc/EpicPivot/Icon"],
         "commonSoldierImage": "Disc/CommonPivot", "rareSoldierImage": "Disc/RarePivot",
         "epicSoldierImage": "Disc/EpicPivot", "baseCollider": "", "flipperTransform": "Flipper",
         "spawnPlatforms": [)" +
           platforms + "]" + s.wheelFields + R"(},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 3, 0], "size": [10, 6, 1]}],
      "children": [
        {"name": "Disc", "transform": {"position": [0, 3.5, 0]}, "children": [
          {"name": "Common", "components": [{"type": "Slider"}]},
          {"name": "Rare", "components": [{"type": "Slider"}]},
          {"name": "Epic", "components": [{"type": "Slider"}]},
          {"name": "CommonPivot", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]},
          {"name": "RarePivot", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]},
          {"name": "EpicPivot", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}]},
        {"name": "Flipper", "transform": {"position": [0, 5.6, 0]}},
        {"name": "Hud", "children": [{"name": "Level", "components": [{"type": "Text"}]},
                                     {"name": "Power", "components": [{"type": "Slider"}]}]},
        {"name": "Luck", "components": [{"type": "LuckPercentage", "commonLuckText": "Luck/C",
            "rareLuckText": "Luck/R", "epicLuckText": "Luck/E"}],
         "children": [{"name": "C", "components": [{"type": "Text"}]}, {"name": "R", "components": [{"type": "Text"}]},
                      {"name": "E", "components": [{"type": "Text"}]}]})" +
           platformObjects + "]}";
}

// A fresh world with one wheel, plus shortcuts to what the tests look at. The pointers own
// nothing: they stay good while tw lives and the objects are not destroyed. Each test builds its
// own instance, so no wheel state passes from one test to another.
struct Wheel {
    test::TestWorld tw;
    game::EventManager* bus = nullptr;
    game::PoolManager* pools = nullptr;
    game::PlayerStats* stats = nullptr;
    game::SoldierWheel* wheel = nullptr;
    Transform* disc = nullptr;
    Slider* power = nullptr;
    Text* level = nullptr;
    GameObject* bullet = nullptr;
    GameObject* collector = nullptr;

    // Order matters here: content files and the stored era come first, then the scene that uses
    // them, and the pointers are taken last.
    explicit Wheel(const Settings& s = {}) {
        // Two icons per kind cover eras 0 and 1. Era 3 lies beyond the lists, which the
        // EraWithoutIcons case relies on.
        gametest::AddCoreAssets(tw, R"("WheelSpinThresholds": )" + s.thresholds + R"(,
            "CommonSoldierIcons": ["icons/c0", "icons/c1"], "RareSoldierIcons": ["icons/r0", "icons/r1"],
            "EpicSoldierIcons": ["icons/e0", "icons/e1"])");
        for (const char* kind : {"CommonSoldier", "RareSoldier", "EpicSoldier"})
            tw.AddContentFile(std::string("templates/t/") + kind + ".json", SoldierJson(kind));
        // All effect pools share this bare template, so a lent effect is an object named "Fx"
        // whatever its kind. Tests find it by that name and tell the kinds apart through OutCount.
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        tw.AddContentFile("templates/t/DamageText.json", R"({"name": "DamageText",
            "components": [{"type": "HitText", "root": "Root", "text": "Root"}],
            "children": [{"name": "Root", "components": [{"type": "Text3D"}]}]})");
        // The event type here is the one the label refresh test raises to make the labels read the
        // luck again.
        tw.AddContentFile("upgrades/WheelLuck.json", R"({"type": "UpgradePart", "name": "WheelLuckUpgrade",
            "saveKey": "WheelLuckUpgrade", "eventType": "WheelLuckUpgradePurchased", "defaultPrice": [100],
            "increasePrice": [50]})");
        tw.AddContentFile("templates/t/Wheel.json", WheelJson(s));
        // Written for every fixture, also for era 0, so an era stored by an earlier test cannot
        // leak into this one. It has to be in place before the scene loads.
        Prefs::SetInt("_YEAR", s.era);

        // Size is the starting stock and not a limit: the level test expects three
        // SoldierWheelLevelUpFx out at once from a pool of Size 1.
        std::string table = R"({"poolName": "CommonSoldier", "Size": 3, "Prefab": ["templates/t/CommonSoldier"]},
            {"poolName": "RareSoldier", "Size": 3, "Prefab": ["templates/t/RareSoldier"]},
            {"poolName": "EpicSoldier", "Size": 3, "Prefab": ["templates/t/EpicSoldier"]},
            {"poolName": "DamageText", "Size": 2, "Prefab": ["templates/t/DamageText"]})";
        for (const char* fx : {"HitFX", "SoldierPurchaseFX", "WheelCommonFx", "WheelRareFx", "WheelEpicFx",
                               "SoldierWheelLevelUpFx"})
            table += std::string(R"(, {"poolName": ")") + fx + R"(", "Size": 1, "Prefab": ["templates/t/Fx"]})";
        // The bullet starts inactive and the collector 50 units in front of the wheel, so nothing
        // touches the trigger volume until a test calls Shoot or CollectorArrives.
        const std::string children =
            R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
            {"name": "Stats", "components": [{"type": "PlayerStats", "luckUpgrade": "WheelLuckUpgrade",
               "BaseLuck": )" + std::to_string(s.luck) + R"(}]},
            {"name": "Texts", "components": [{"type": "DamageTextManager"}]},
            {"name": "Audio", "components": [{"type": "AudioSource"}, {"type": "AudioManager", "audioSource": "Audio",
               "sfx": [{"audioType": "HitSound", "Clip": "hit"}, {"audioType": "PrizeWheel", "Clip": "tick"}]}]},
            {"name": "Pools", "components": [{"type": "PoolManager", "pools": [)" +
            table + R"(]}]},
            {"name": "Bullet", "active": false, "components": [{"type": "Bullet"},
              {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
            {"name": "Collector", "tag": "Collector", "transform": {"position": [0, 1, -30]},
             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
            {"template": "templates/t/Wheel"})";
        // Without the tutorial the wheel plays the config's thresholds as written; the tutorial
        // path needs the level data that LoadLevels sets up.
        if (s.tutorial)
            gametest::LoadLevels(tw, {1}, children);
        else
            gametest::LoadGame(tw, children);
        // One step runs before the lookups below, so the scene's components are up when their
        // instances and references are read.
        tw.Step();
        bus = game::EventManager::Instance();
        pools = game::PoolManager::Instance();
        stats = game::PlayerStats::Instance();
        GameObject* root = tw.GetScene().FindRoot("Wheel");
        wheel = root->GetComponent<game::SoldierWheel>();
        disc = wheel->wheel.Get();
        power = wheel->powerBar.Get();
        level = wheel->levelText.Get();
        bullet = tw.GetScene().FindRoot("Bullet");
        collector = tw.GetScene().FindRoot("Collector");
    }

    /// One bullet of `damage` flies into the wheel's volume. True when the wheel spent it.
    bool Shoot(float damage) {
        // Damage and position are set while the bullet is still inactive, so once it is switched
        // on it is already inside the volume with the right damage.
        bullet->GetComponent<game::Bullet>()->SetDamage(damage);
        bullet->GetTransform().SetPosition({0.0f, 3.0f, WheelZ});
        bullet->SetActive(true);
        tw.Step(2); // at least one fixed step
        // Must be read before the next line, which switches the bullet off in any case and would
        // make every shot look spent.
        const bool spent = !bullet->ActiveSelf();
        bullet->SetActive(false);
        // The same bullet serves every shot. It is parked far below and two more steps run, so its
        // overlap with the volume is over before the next shot. A shot therefore takes four steps,
        // during which a spin keeps turning.
        bullet->GetTransform().SetPosition({0.0f, -500.0f, 0.0f});
        tw.Step(2);
        return spent;
    }
    void CollectorArrives() {
        // The collector stays inside the volume afterwards. Two steps are run for the same reason
        // as in Shoot: at least one of them has to be a fixed step for the contact to be seen.
        collector->GetTransform().SetPosition({0.0f, 1.0f, WheelZ});
        tw.Step(2);
    }
    /// Runs past the end of a spin (1 s by default).
    void FinishSpin() { tw.Advance(1.1f); }

    // Compare this through AngleDistance and not directly, since angles that differ by whole turns
    // describe the same rest position.
    [[nodiscard]] float DiscAngle() const { return disc->EulerAngles().z; }
    [[nodiscard]] int Soldiers() const { return static_cast<int>(wheel->SpawnedSoldiers().size()); }
    // The index is not checked, so callers assert Soldiers() first. Soldiers are listed in the
    // order they were won, which makes the last one the newest.
    [[nodiscard]] game::Soldier* SoldierAt(int i) const {
        return wheel->SpawnedSoldiers()[static_cast<size_t>(i)].Get();
    }
    [[nodiscard]] size_t OutCount(PoolName name) const { return pools->OutCount(name); }
    [[nodiscard]] int Played(std::string_view clip) {
        std::vector<PlayedSound> out;
        tw.GetWorld().Service<AudioSystem>().Recent(600.0, out);
        int n = 0;
        // Adds the comparison's bool, so a matching clip counts 1 and another counts 0.
        for (const PlayedSound& p : out) n += std::string_view(p.clip.data()) == clip;
        return n;
    }
    /// The floating number shown, if any (the damage texts are the scene's only 3D texts).
    [[nodiscard]] static const Text3D* ShownText() { return FindFirstObjectOfType<Text3D>(); }
};

// Shortest way round between two angles in degrees, from 0 to 180, with whole turns dropped. For
// 350 and 10 the difference is 340 and the result 360 - 340 = 20; for 0 and -720 it is 0.
float AngleDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The "SoldierWheel" object of the dump, flattened: "power", "won.RareSoldier", ...
class WheelDump final : public StateWriter {
public:
    std::map<std::string, double> values;

    // Integers and floats are kept alike as doubles, so the tests read one map. Bools and strings
    // are dropped.
    void Int(std::string_view key, int64_t value) override { Keep(key, static_cast<double>(value)); }
    void Float(std::string_view key, double value) override { Keep(key, value); }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    // Follows nesting with a depth counter. "SoldierWheel" at depth 0 turns recording on; an
    // object opened at depth 1 inside it supplies the prefix. So "RareSoldier" inside "won" is
    // kept as "won.RareSoldier", while "power" directly in the wheel's object has no prefix.
    void BeginObject(std::string_view key) override {
        if (depth == 0) inside = key == "SoldierWheel";
        if (depth == 1 && inside) prefix = std::string(key) + ".";
        ++depth;
    }
    void EndObject() override {
        // Back at depth 1 a nested object has closed, so the prefix goes and later keys belong to
        // the wheel itself. Back at depth 0 the wheel's object has closed, and recording stops.
        if (--depth == 1) prefix.clear();
        if (depth == 0) inside = false;
    }
    // Arrays count towards the depth too, so an object inside a top-level array is not taken for a
    // top-level object.
    void BeginArray(std::string_view) override { ++depth; }
    void EndArray() override { --depth; }

private:
    void Keep(std::string_view key, double value) {
        if (inside) values[prefix + std::string(key)] = value;
    }
    int depth = 0;
    bool inside = false;
    std::string prefix;
};

} // namespace

// ---------------------------------------------------------------- power and thresholds

TEST(SoldierWheelPower, TheTutorialSpinsNeedTwoThenTwentySevenThenFiftyTwo) {
    // The config's first three entries are 30, 45 and 60, none of which is expected here, so the
    // test passes only if the tutorial's own numbers are played. Five thresholds get four
    // platforms, one for each spin before the last threshold.
    Wheel f({.thresholds = "[30, 45, 60, 80, 100]", .tutorial = true, .platforms = 4});
    for (float needed : {2.0f, 27.0f, 52.0f}) {
        EXPECT_FLOAT_EQ(f.wheel->MaxPower(), needed);
        EXPECT_FLOAT_EQ(f.power->maxValue, needed);
        const int before = f.wheel->SpinsMade();
        // The shot stops one short, then a single point fills the bar: for 27 that is 26 and 1.
        // This pins the threshold from both sides and shows that reaching it exactly is enough.
        f.Shoot(needed - 1.0f);
        EXPECT_EQ(f.wheel->SpinsMade(), before) << "one short of " << needed;
        f.Shoot(1.0f);
        EXPECT_EQ(f.wheel->SpinsMade(), before + 1) << needed;
        // The spin has to end before the next round, because hits during a spin add power without
        // starting another spin.
        f.FinishSpin();
    }
}

TEST(SoldierWheelPower, PastTheLastThresholdItHoldsAndTheSpinReusesThePlatformBeforeIt) {
    Wheel f({.thresholds = "[10, 20, 30]"});
    std::vector<glm::vec3> firstSoldierAt;
    // The 30 is listed twice since the third threshold is the last, and the fourth spin needs the
    // same power again.
    for (float needed : {10.0f, 20.0f, 30.0f, 30.0f}) {
        EXPECT_FLOAT_EQ(f.wheel->MaxPower(), needed);
        f.Shoot(needed);
        f.FinishSpin();
        // At level 1 a spin gives one soldier, so the last in the list is the one this spin won.
        firstSoldierAt.push_back(f.SoldierAt(f.Soldiers() - 1)->GetTransform().Position());
    }
    // SpinCounter is the index of the threshold in play and stops at the last one, here 2, while
    // SpinsMade goes on counting.
    EXPECT_EQ(f.wheel->SpinCounter(), 2);
    EXPECT_EQ(f.wheel->SpinsMade(), 4);
    // Spin n stands on platform n - 1; the counter held at 2 keeps the fourth spin on platform 1.
    const std::vector<glm::vec3> expected{PointPosition(0, 0), PointPosition(1, 0), PointPosition(1, 0),
                                          PointPosition(1, 0)};
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(firstSoldierAt[k].x, expected[k].x, 1e-4f) << "spin " << k + 1;
        EXPECT_NEAR(firstSoldierAt[k].z, expected[k].z, 1e-4f) << "spin " << k + 1;
    }
}

TEST(SoldierWheelPower, AFillingHitSpinsAndTheSurplusIsLost) {
    Wheel f({.thresholds = "[100, 120]"});
    EXPECT_TRUE(f.Shoot(80.0f));
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 80.0f);
    EXPECT_FLOAT_EQ(f.power->Value(), 80.0f);
    EXPECT_FALSE(f.wheel->IsSpinning());

    f.Shoot(30.0f); // 110 against 100
    EXPECT_TRUE(f.wheel->IsSpinning());
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 0.0f);
    EXPECT_FLOAT_EQ(f.power->Value(), 0.0f);
    // The next threshold is already in force while this spin is still turning, so the bar can fill
    // towards it at once.
    EXPECT_FLOAT_EQ(f.wheel->MaxPower(), 120.0f);
    f.FinishSpin();
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 0.0f); // the 10 over did not carry to the next spin
}

TEST(SoldierWheelPower, PowerAddsUpDuringASpinAndTheNextHitSpinsAtOnce) {
    Wheel f({.thresholds = "[10, 20, 30]"});
    f.Shoot(10.0f);
    ASSERT_TRUE(f.wheel->IsSpinning());
    // The disc turns the negative way, two whole turns beyond the rolled target. A target of 144
    // gives -864, which is the same rest position as -144. It is taken now because the next spin
    // rolls a new target.
    const float target = -(f.wheel->TargetRotation() + 720.0f);
    f.Shoot(15.0f);
    f.Shoot(10.0f);
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 25.0f);
    EXPECT_FLOAT_EQ(f.power->Value(), 20.0f); // the bar tops out at the next spin's 20
    // 25 is past the needed 20, yet no second spin starts: the wheel checks for a full bar when a
    // hit lands, and hits during a spin only store power.
    EXPECT_EQ(f.wheel->SpinsMade(), 1);
    f.FinishSpin();
    // The hits during the spin knocked nothing: the disc rests where the spin aimed.
    EXPECT_LT(AngleDistance(f.DiscAngle(), target), 0.01f);
    // The end of the spin does not spend the stored power either; it waits for the next hit.
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 25.0f);

    f.Shoot(1.0f); // 26 reaches 20: spins without another full charge
    EXPECT_EQ(f.wheel->SpinsMade(), 2);
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 0.0f);
}

TEST(SoldierWheelPower, AHitThatDoesNotFillKnocksTheDiscAndItComesBackToRest) {
    Wheel f;
    const float rest = f.DiscAngle();
    // 5 is well short of the default first threshold of 30, so this hit knocks the disc without
    // spinning it.
    f.Shoot(5.0f);
    f.tw.Advance(0.1f);
    // Measured early, while the knock is still visible. Half a second later the disc, its scale
    // and the flipper all have to be back exactly, or repeated hits would add up to a lasting
    // offset.
    EXPECT_GT(AngleDistance(f.DiscAngle(), rest), 5.0f);
    f.tw.Advance(0.5f);
    EXPECT_LT(AngleDistance(f.DiscAngle(), rest), 0.01f);
    EXPECT_NEAR(f.disc->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.wheel->flipperTransform->LocalEulerAngles().z, 0.0f, 0.01f);
}

// ---------------------------------------------------------------- the bullet and its feedback

TEST(SoldierWheelContact, ABulletChargesTheWheelShowsItsDamageAndIsSpent) {
    Wheel f;
    EXPECT_TRUE(f.Shoot(3.0f));
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 3.0f);
    EXPECT_EQ(f.OutCount(PoolName::HitFX), 1u);
    EXPECT_EQ(f.Played("hit"), 1);
    const Text3D* shown = f.ShownText();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "3");
    // The text component sits on the template's Root child, so its parent is the pooled object
    // that was placed. The expected height is the bullet's y of 3 plus 3.
    const glm::vec3 at = shown->GetTransform().Parent()->Position();
    EXPECT_NEAR(glm::distance(at, glm::vec3(0.0f, 3.0f + 3.0f, WheelZ)), 0.0f, 0.2f); // a step's flight off
}

// ---------------------------------------------------------------- the roll and the reward

struct RollCase {
    float luck;
    int r;
    float target;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case with
// it, so it has to stay in the same namespace as the struct.
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << "luck " << c.luck << " r " << c.r;
}

class Roll : public testing::TestWithParam<RollCase> {};

// Calls the mapping from roll to target directly, without a spin. The cases sit on both sides of
// each edge: at luck 0 the epic rolls end after 9 and the rare ones after 24, while luck 5 moves
// those edges to 14 and 34.
TEST_P(Roll, AimsAtTheEpicEdgeTheRareMiddleOrTheCommonEdge) {
    const RollCase c = GetParam();
    Wheel f({.luck = c.luck});
    EXPECT_FLOAT_EQ(f.wheel->TargetForRoll(c.r), c.target);
}

// Default shares 40 / 35 / 25: epic edge (40 + 35) x 3.6 = 270, rare 0, common 40 x 3.6 = 144.
INSTANTIATE_TEST_SUITE_P(Table, Roll,
                         testing::Values(RollCase{0, 9, 270}, RollCase{0, 10, 0}, RollCase{0, 24, 0},
                                         RollCase{0, 25, 144}, RollCase{0, 99, 144}, RollCase{5, 14, 270},
                                         RollCase{5, 15, 0}, RollCase{5, 34, 0}, RollCase{5, 35, 144},
                                         RollCase{5, 99, 144},
                                         // Luck is truncated: 5.9 plays as 5.
                                         RollCase{5.9f, 15, 0}));

TEST(SoldierWheelRoll, TheSpinRollsOnTheRunsSeededGenerator) {
    for (uint64_t seed : {1u, 7u, 12345u}) {
        Wheel f;
        // Seeded after the fixture is built, so numbers drawn during loading cannot shift the
        // sequence.
        Rng().Seed(seed);
        // A copy by value: drawing from it predicts the wheel's roll without advancing the game's
        // own generator. The test therefore also fails if anything else draws between the seeding
        // and the wheel's roll.
        Random copy = Rng(); // continues the same sequence
        const int r = copy.Range(0, 100);
        f.Shoot(30.0f);
        EXPECT_FLOAT_EQ(f.wheel->TargetRotation(), f.wheel->TargetForRoll(r)) << "seed " << seed;
    }
}

// The aim and the kind won are separate fields because the reward is read from where the disc
// stops and not from the aim.
struct ManualCase {
    SoldierType kind;
    float target;
    SoldierType won;
};

void PrintTo(const ManualCase& c, std::ostream* os) {
    *os << game::SoldierTypeName(c.kind);
}

class ManualSpin : public testing::TestWithParam<ManualCase> {};

TEST_P(ManualSpin, AimsAtTheKindAndTheStopDecidesTheReward) {
    const ManualCase c = GetParam();
    // These two fields replace the random roll with a chosen kind, so the outcome does not depend
    // on a seed.
    Wheel f({.wheelFields = std::string(R"(, "manuelSpin": true, "soldierType": ")") +
                            std::string(game::SoldierTypeName(c.kind)) + "\""});
    f.Shoot(30.0f);
    EXPECT_FLOAT_EQ(f.wheel->TargetRotation(), c.target);
    // For the common aim the disc ends at -864, which is 216 in positive degrees; half a turn on,
    // the pointer reads 36, inside the common slice of 0 to 144. For the rare aim it reads 180,
    // inside 144 to 270.
    f.FinishSpin();
    // The disc rests at -(T + 720); the pointer, half a turn from the zero direction, reads T's slice.
    EXPECT_LT(AngleDistance(f.DiscAngle(), -(c.target + 720.0f)), 0.01f);
    ASSERT_EQ(f.Soldiers(), 1);
    EXPECT_EQ(f.SoldierAt(0)->GetSoldierType(), c.won);
    EXPECT_EQ(f.wheel->WonCount(c.won), 1);
    EXPECT_FALSE(f.wheel->IsSpinning());
}

// Rare aims at 0 and stops at a = 180; common aims at 144 and stops at a = 36.
INSTANTIATE_TEST_SUITE_P(Kinds, ManualSpin,
                         testing::Values(ManualCase{SoldierType::RareSoldier, 0, SoldierType::RareSoldier},
                                         ManualCase{SoldierType::CommonSoldier, 144,
                                                    SoldierType::CommonSoldier}));

TEST(SoldierWheelReward, TheSoldiersStandOnTheSpinsPlatformFacingTheSquad) {
    Wheel f({.wheelFields = R"(, "manuelSpin": true, "soldierType": "EpicSoldier")"});
    f.Shoot(30.0f);
    f.FinishSpin();
    ASSERT_EQ(f.Soldiers(), 1);
    game::Soldier* s = f.SoldierAt(0);
    const glm::vec3 at = s->GetTransform().Position();
    EXPECT_NEAR(at.x, PointPosition(0, 0).x, 1e-4f);
    EXPECT_NEAR(at.z, PointPosition(0, 0).z, 1e-4f);
    // Won soldiers are children of the wheel until the send-off detaches them.
    EXPECT_EQ(s->GetTransform().Parent(), &f.wheel->GetTransform());
    // Forward along -z faces the squad, which looks along +z.
    EXPECT_NEAR(s->GetTransform().Forward().z, -1.0f, 1e-4f);
    EXPECT_EQ(s->GetEvolveValue(), 0);
    EXPECT_EQ(f.OutCount(PoolName::SoldierPurchaseFX), 1u);
    EXPECT_EQ(f.Played("tick"), 1);
}

struct EffectCase {
    SoldierType aim;
    PoolName effect;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << game::SoldierTypeName(c.aim);
}

class SpinEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SpinEffect, FollowsTheTargetSitsOnTheWheelAndGoesAfterASecondOfRealTime) {
    const EffectCase c = GetParam();
    Wheel f({.wheelFields = std::string(R"(, "manuelSpin": true, "soldierType": ")") +
                            std::string(game::SoldierTypeName(c.aim)) + "\""});
    // At half speed the 1.1 s advanced below are about 0.55 s of game time, so an effect timed by
    // the scaled clock would still be on at the final check.
    f.tw.GetWorld().Clock().timeScale = 0.5f; // the effect's life is not stretched
    f.Shoot(30.0f);
    ASSERT_EQ(f.OutCount(c.effect), 1u);
    GameObject* fx = nullptr;
    for (Transform* child : f.wheel->GetTransform().Children())
        if (child->GetGameObject().GetName() == "Fx") fx = &child->GetGameObject();
    ASSERT_NE(fx, nullptr);
    // The effect sits 1.5 in front of the disc, on the squad's side.
    const glm::vec3 expected = f.disc->Position() + glm::vec3(0.0f, 0.0f, -1.5f);
    EXPECT_NEAR(glm::distance(fx->GetTransform().Position(), expected), 0.0f, 1e-4f);
    f.tw.Advance(0.9f);
    EXPECT_TRUE(fx->ActiveSelf());
    f.tw.Advance(0.2f);
    EXPECT_FALSE(fx->ActiveSelf());
}

// T = 0 (rare aim) and T = 144 (common aim) are both at most 144; T = 270 is within 144 + 126.
INSTANTIATE_TEST_SUITE_P(Aims, SpinEffect,
                         testing::Values(EffectCase{SoldierType::CommonSoldier, PoolName::WheelCommonFx},
                                         EffectCase{SoldierType::RareSoldier, PoolName::WheelCommonFx},
                                         EffectCase{SoldierType::EpicSoldier, PoolName::WheelEpicFx}));

// The wheel switches its effect off a second after lending it. If the object has gone back and
// been lent to someone else by then, that late switch-off must not reach the new user.
TEST(SoldierWheelReward, AnEffectBackInItsPoolAndLentAgainIsNotSwitchedOffByTheWheel) {
    Wheel f;
    f.Shoot(30.0f);
    GameObject* fx = nullptr;
    for (Transform* child : f.wheel->GetTransform().Children())
        if (child->GetGameObject().GetName() == "Fx") fx = &child->GetGameObject();
    ASSERT_NE(fx, nullptr);
    // The roll is left to chance here. With the default shares the targets 0 and 144 give the
    // common effect and 270 the epic one, so checking these two pools is enough.
    const PoolName kind = f.OutCount(PoolName::WheelCommonFx) ? PoolName::WheelCommonFx : PoolName::WheelEpicFx;
    fx->SetActive(false); // back in the pool early
    // Deactivating the object returned it to its pool, which holds one, so the same object comes
    // out again. The assert below makes sure of that, since the test would prove nothing with a
    // different object.
    GameObject* again = f.pools->GetFromPool(kind, glm::vec3(0.0f), 0);
    ASSERT_EQ(again, fx);
    f.tw.Advance(1.2f);
    EXPECT_TRUE(again->ActiveSelf());
}

// ---------------------------------------------------------------- the wheel's level

TEST(SoldierWheelLevel, CapacityLevelUpsRaiseItToThreeAndEachSpinGivesThatMany) {
    Wheel f({.wheelFields = R"(, "manuelSpin": true, "soldierType": "RareSoldier")"});
    EXPECT_EQ(f.level->text, "Lv.1");
    std::vector<std::string> shown;
    // Three raises from level 1 would reach 4, so the last one shows the cap: the label stays at
    // "Lv.3".
    for (int i = 0; i < 3; ++i) {
        f.bus->RaiseEvent(GameEvent::CapacityLevelUp);
        shown.push_back(f.level->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Lv.2", "Lv.3", "Lv.3"}));
    EXPECT_EQ(f.wheel->SoldierSpawnAmount(), 3);
    EXPECT_EQ(f.OutCount(PoolName::SoldierWheelLevelUpFx), 3u); // the one at the top too

    f.Shoot(30.0f);
    f.FinishSpin();
    ASSERT_EQ(f.Soldiers(), 3);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = f.SoldierAt(i)->GetTransform().Position();
        EXPECT_NEAR(at.x, PointPosition(0, i).x, 1e-4f) << i;
        EXPECT_EQ(f.SoldierAt(i)->GetSoldierType(), SoldierType::RareSoldier);
    }
    // WonCount counts soldiers and not spins: one spin at level 3 adds three.
    EXPECT_EQ(f.wheel->WonCount(SoldierType::RareSoldier), 3);
}

// ---------------------------------------------------------------- the send-off

TEST(SoldierWheelSendOff, TheCollectorSendsTheSoldiersAndTheWheelSinks) {
    Wheel f;
    f.Shoot(30.0f);
    f.FinishSpin();
    ASSERT_EQ(f.Soldiers(), 1);
    f.CollectorArrives();
    EXPECT_TRUE(f.wheel->IsSentOff());
    EXPECT_FALSE(f.wheel->baseCollider->IsEnabled());
    // The soldiers are detached from the wheel, so they do not go down with it when it sinks to y
    // -10.
    EXPECT_EQ(f.SoldierAt(0)->GetTransform().Parent(), nullptr);
    f.tw.Advance(0.4f);
    EXPECT_NEAR(f.wheel->GetTransform().Position().y, -10.0f, 1e-4f);
    EXPECT_FALSE(f.Shoot(5.0f)); // the volume is off: bullets fly on
    EXPECT_FLOAT_EQ(f.wheel->CurrentPower(), 0.0f);
}

TEST(SoldierWheelSendOff, ACollectorDuringASpinWaitsTheSpinOutAndItsSoldiersLeaveToo) {
    // Equal thresholds let every shot of 10 start a spin, so the test can have one soldier
    // standing and a second spin turning.
    Wheel f({.thresholds = "[10, 10, 10]"});
    f.Shoot(10.0f);
    f.FinishSpin(); // one soldier stands
    f.Shoot(10.0f); // the second spin turns
    ASSERT_TRUE(f.wheel->IsSpinning());
    f.CollectorArrives();
    // Nothing leaves yet, not even the soldier already won, because the send-off waits until the
    // running spin has had time to pay out.
    EXPECT_FALSE(f.wheel->IsSentOff());
    EXPECT_TRUE(f.wheel->baseCollider->IsEnabled());
    EXPECT_EQ(f.SoldierAt(0)->GetTransform().Parent(), &f.wheel->GetTransform());

    // The second spin began a few steps before the collector came, so one more second ends it,
    // while the wait that began at the contact still has about 0.1 s to run. The next advance of
    // 0.15 s passes its end.
    f.tw.Advance(1.0f); // the spin has ended; the 1.1 s have not
    ASSERT_EQ(f.Soldiers(), 2);
    EXPECT_FALSE(f.wheel->IsSentOff());
    f.tw.Advance(0.15f);
    EXPECT_TRUE(f.wheel->IsSentOff());
    EXPECT_FALSE(f.wheel->baseCollider->IsEnabled());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f.SoldierAt(i)->GetTransform().Parent(), nullptr) << i;
}

TEST(SoldierWheelSendOff, SoldiersOfASpinLongerThanTheWaitFollowAsSoonAsTheyAreWon) {
    // A spin of 2 s outlasts the 1.1 s wait, so the wheel is sent off while the disc still turns
    // and no soldier exists. The later reward must arrive already detached, as no second send-off
    // will release it.
    Wheel f({.wheelFields = R"(, "spinDuration": 2)"});
    f.Shoot(30.0f);
    f.CollectorArrives();
    f.tw.Advance(1.2f);
    EXPECT_TRUE(f.wheel->IsSentOff());
    EXPECT_EQ(f.Soldiers(), 0);
    f.tw.Advance(1.0f);
    ASSERT_EQ(f.Soldiers(), 1);
    EXPECT_EQ(f.SoldierAt(0)->GetTransform().Parent(), nullptr);
}

// ---------------------------------------------------------------- slices, icons, labels, dump

TEST(SoldierWheelLook, SlicesAndIconsFollowTheSharesAndTheErasIcons) {
    Wheel f({.era = 1, .wheelFields = R"(, "slicePercentages": [50, 30, 20])"});
    const game::SoldierWheel& w = *f.wheel;
    EXPECT_FLOAT_EQ(w.commonSoldierSlider->Value(), 50.0f);
    EXPECT_FLOAT_EQ(w.rareSoldierSlider->Value(), 30.0f);
    EXPECT_FLOAT_EQ(w.epicSoldierSlider->Value(), 20.0f);
    // Clockwise from the zero direction: common 0..180, rare 180..288, epic 288..360.
    EXPECT_LT(AngleDistance(w.commonSoldierSlider->GetTransform().LocalEulerAngles().z, 0.0f), 0.01f);
    // Each slice starts where the shares before it end, at 3.6 degrees per percent: rare at 50 x
    // 3.6 = 180 and epic at 80 x 3.6 = 288. The angles are negative because the slices run
    // clockwise.
    EXPECT_LT(AngleDistance(w.rareSoldierSlider->GetTransform().LocalEulerAngles().z, -180.0f), 0.01f);
    EXPECT_LT(AngleDistance(w.epicSoldierSlider->GetTransform().LocalEulerAngles().z, -288.0f), 0.01f);
    // Each icon stands in the middle of its slice: common at 25 x 3.6 = 90, rare at (50 + 15) x
    // 3.6 = 234, epic at (80 + 10) x 3.6 = 324.
    EXPECT_LT(AngleDistance(w.commonSoldierImage->LocalEulerAngles().z, -90.0f), 0.01f);
    EXPECT_LT(AngleDistance(w.rareSoldierImage->LocalEulerAngles().z, -234.0f), 0.01f);
    EXPECT_LT(AngleDistance(w.epicSoldierImage->LocalEulerAngles().z, -324.0f), 0.01f);
    // The era index picks the icon from each list, so era 1 gives the second entry.
    EXPECT_EQ(w.soldierImages[0]->sprite, "icons/c1");
    EXPECT_EQ(w.soldierImages[1]->sprite, "icons/r1");
    EXPECT_EQ(w.soldierImages[2]->sprite, "icons/e1");
    // With these shares the epic aim (80 x 3.6 = 288) stops on epic ground, inside its slice.
}

struct LuckCase {
    float luck;
    const char* common;
    const char* rare;
    const char* epic;
};

void PrintTo(const LuckCase& c, std::ostream* os) {
    *os << "luck " << c.luck;
}

class LuckLabels : public testing::TestWithParam<LuckCase> {};

// The expected numbers move together with luck: common loses 3 points per point of luck, rare
// gains 2 and epic 1, so the sum stays 100. Luck 20 gives 65 - 60 = 5, 25 + 40 = 65 and 10 + 20 =
// 30.
TEST_P(LuckLabels, ShowThePercentSignBeforeEachNumber) {
    const LuckCase c = GetParam();
    Wheel f({.luck = c.luck});
    const auto* labels = f.tw.GetScene().FindRoot("Wheel")->GetTransform().Find("Luck")->GetGameObject()
                             .GetComponent<game::LuckPercentage>();
    EXPECT_EQ(labels->commonLuckText->text, c.common);
    EXPECT_EQ(labels->rareLuckText->text, c.rare);
    EXPECT_EQ(labels->epicLuckText->text, c.epic);
}

INSTANTIATE_TEST_SUITE_P(Table, LuckLabels,
                         testing::Values(LuckCase{0, "%65", "%25", "%10"}, LuckCase{20, "%5", "%65", "%30"},
                                         LuckCase{35, "%5", "%65", "%30"} /* luck tops out at 20 */));

TEST(SoldierWheelLook, TheLuckLabelsRefreshWhenTheLuckUpgradeIsBought) {
    Wheel f;
    const auto* labels = f.tw.GetScene().FindRoot("Wheel")->GetTransform().Find("Luck")->GetGameObject()
                             .GetComponent<game::LuckPercentage>();
    // Raising the stat alone leaves the labels as they were; they are rewritten on the purchase
    // event. Luck 4 then gives 65 - 12 = 53, 25 + 8 = 33 and 10 + 4 = 14.
    f.stats->IncreaseLuck(4.0f);
    EXPECT_EQ(labels->epicLuckText->text, "%10"); // nothing asked for a refresh yet
    f.bus->RaiseEvent(GameEvent::WheelLuckUpgradePurchased);
    EXPECT_EQ(labels->commonLuckText->text, "%53");
    EXPECT_EQ(labels->rareLuckText->text, "%33");
    EXPECT_EQ(labels->epicLuckText->text, "%14");
}

// One level-up makes the single spin pay two soldiers, so spins and soldiers won differ and cannot
// be confused. The shot of 4 afterwards leaves some power to show.
TEST(SoldierWheelLook, TheDumpShowsPowerLevelSpinsAndSoldiersWonByKind) {
    Wheel f({.thresholds = "[10, 10, 10]", .wheelFields = R"(, "manuelSpin": true, "soldierType": "RareSoldier")"});
    f.bus->RaiseEvent(GameEvent::CapacityLevelUp);
    f.Shoot(10.0f);
    f.FinishSpin();
    f.Shoot(4.0f);
    WheelDump dump;
    StateRegistry::WriteAll(dump);
    EXPECT_DOUBLE_EQ(dump.values.at("power"), 4.0);
    EXPECT_DOUBLE_EQ(dump.values.at("level"), 2.0);
    EXPECT_DOUBLE_EQ(dump.values.at("spins"), 1.0);
    EXPECT_DOUBLE_EQ(dump.values.at("won.RareSoldier"), 2.0);
    // at() throws when a key is missing, so the kinds with no wins have to be written as zeros and
    // not left out.
    EXPECT_DOUBLE_EQ(dump.values.at("won.CommonSoldier"), 0.0);
    EXPECT_DOUBLE_EQ(dump.values.at("won.EpicSoldier"), 0.0);
}

// ---------------------------------------------------------------- bad content

struct BadCase {
    // Becomes part of the test's name through the generator passed to the suite, so it may hold
    // only letters, digits and underscores, and must be unique.
    const char* name;
    Settings settings;
    // A fragment searched for in the log, so the rest of the wording can change without breaking
    // the case.
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadContent : public testing::TestWithParam<BadCase> {};

TEST_P(BadContent, IsReportedAndTheWheelStillSpinsAndPays) {
    const BadCase& c = GetParam();
    Wheel f(c.settings);
    EXPECT_TRUE(f.tw.Logs().Contains(c.message)) << c.message;
    EXPECT_TRUE(f.tw.Logs().Contains("SoldierWheel \"Wheel\"")) << "names the wheel";
    for (int spin = 0; spin < 3; ++spin) {
        // MaxPower is read afresh for each spin, so this works with whatever thresholds the wheel
        // falls back to. Each of the three spins must still pay one soldier, even with no platform
        // to stand on.
        f.Shoot(f.wheel->MaxPower());
        f.FinishSpin();
    }
    EXPECT_EQ(f.wheel->SpinsMade(), 3);
    EXPECT_EQ(f.Soldiers(), 3);
    EXPECT_FALSE(f.wheel->IsSpinning());
}

// Each case spoils one thing and leaves the other settings at their defaults. NoDisc works by
// repeating the "wheel" key with a path that matches no object, which relies on the later of the
// two keys being the one read.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContent,
    testing::Values(BadCase{"TwoShares", {.wheelFields = R"(, "slicePercentages": [50, 50])"}, "playing 40, 35, 25"},
                    BadCase{"OneThreshold", {.thresholds = "[10]"}, "at least two"},
                    BadCase{"NoThresholds", {.thresholds = "[]"}, "has 0 entries"},
                    BadCase{"NoPlatforms", {.platforms = 0}, "spawnPlatforms lists 0 platforms"},
                    BadCase{"NoDisc", {.wheelFields = R"(, "wheel": "Gone")"}, "wheel is not set"},
                    BadCase{"EraWithoutIcons", {.era = 3}, "no icon for era 3"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the shipped template

TEST(SoldierWheelContent, TheShippedWheelLoadsCleanAndStandsItsSoldiersBesideTheTrack) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    ASSERT_TRUE(gametest::LoadGame(tw, R"({"name": "YearManager", "components": [{"type": "YearManager"}]},
        {"template": "templates/Services"},
        {"template": "templates/minigames/SoldierWheel", "transform": {"position": [0, 0, 50]}})"));
    tw.Step(2);
    GameObject* root = tw.GetScene().FindRoot("SoldierWheel");
    ASSERT_NE(root, nullptr);
    auto* wheel = root->GetComponent<game::SoldierWheel>();
    ASSERT_NE(wheel, nullptr);
    // The wheel and its content must not be mentioned in the log at all, so even an informational
    // line naming either one fails this test.
    for (const LogLine& line : tw.Logs().Lines()) {
        EXPECT_EQ(line.text.find("SoldierWheel"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("minigames/"), std::string::npos) << line.text;
    }
    EXPECT_EQ(wheel->levelText->text, "Lv.1");
    ASSERT_EQ(wheel->soldierImages.size(), 3u);
    EXPECT_NE(wheel->soldierImages[0]->sprite, "");
    // The disc at about y = 3.5, unturned, so the squad looking along +z sees its face.
    EXPECT_NEAR(wheel->wheel->Position().y, 3.5f, 0.5f);
    EXPECT_NEAR(wheel->wheel->Forward().z, 1.0f, 1e-4f);

    auto* luck = root->GetComponentInChildren<game::LuckPercentage>();
    ASSERT_NE(luck, nullptr);
    EXPECT_EQ(luck->commonLuckText->text, "%65");

    // One platform per spin before the last threshold repeats, three points each, beside the track.
    const auto* config = game::GameConfig::Instance();
    // The counter holds at the last threshold, so the highest platform used is two below the
    // number of thresholds: five thresholds use platforms 0 to 3. An empty list would wrap the
    // unsigned subtraction to a huge number and fail here.
    ASSERT_GE(wheel->spawnPlatforms.size(), config->WheelSpinThresholds.size() - 1);
    for (const game::SpawnPlatform& p : wheel->spawnPlatforms) {
        ASSERT_EQ(p.spawnPoints.size(), 3u);
        for (const auto& point : p.spawnPoints) {
            // Checked before use, as a path that matched no object would leave the reference
            // unset.
            ASSERT_TRUE(point);
            EXPECT_GE(point->Position().x, -4.5f);
            EXPECT_LE(point->Position().x, -2.5f);
        }
    }

    // Bullets and the collector meet its volume anywhere across the track.
    GameObject& probe = tw.Create("Probe");
    probe.SetTag("Collector");
    // Moved by hand, so it is kinematic: physics reports its contacts but does not push it or let
    // it fall.
    probe.AddComponent<Rigidbody>().isKinematic = true;
    probe.AddComponent<SphereCollider>().isTrigger = true;
    // Both outer positions and the centre, so a volume that is too narrow or shifted sideways
    // fails on at least one of them.
    for (float x : {-4.5f, 0.0f, 4.5f}) {
        // Starts 20 units in front of the wheel. The check there shows that the send-off comes
        // from the contact and not from the probe merely existing.
        probe.GetTransform().SetPosition({x, 1.0f, 30.0f});
        tw.Step(2);
        EXPECT_FALSE(wheel->IsSentOff());
        probe.GetTransform().SetPosition({x, 1.0f, 50.0f});
        tw.Step(2);
        EXPECT_TRUE(wheel->IsSentOff()) << "x " << x;
        if (x < 4.0f) { // a fresh wheel for the next probe
            // The probe leaves first; otherwise the new wheel would be placed right on it and
            // could be sent off before the next round's first check.
            probe.GetTransform().SetPosition({x, 1.0f, 30.0f});
            // A wheel that has been sent off cannot show a second send-off, so it is replaced. The
            // step after this lets the destruction take effect before the new one is made.
            tw.GetWorld().Destroy(*root);
            tw.Step();
            root = tw.InstantiateTemplate("templates/minigames/SoldierWheel");
            ASSERT_NE(root, nullptr);
            root->GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
            // The old pointer refers to the destroyed wheel, so it has to be fetched again from
            // the new root.
            wheel = root->GetComponent<game::SoldierWheel>();
            tw.Step(2);
        }
    }
}
