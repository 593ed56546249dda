// Controller content: bad files are reported with their place and leave animators idle; the game's
// own controllers load and carry the names the game code relies on.
#include "tests/engine/anim/AnimFixture.h"

#include "engine/content/Content.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
using engine::test::AnimWorld;

// Feeds controllers to the animation system by three routes and checks what is reported. Broken
// JSON goes in through AddController, and its errors are read from the captured log. Files are
// looked up by name in the world's content library, or written to a temporary folder for
// ValidateAll, which hands its problems back as a list. The last tests load the game's own
// controllers and drive them with parameters and triggers, so a renamed state, parameter or event
// shows up here.
struct BadCase {
    const char* what;
    const char* json;
    const char* expected; // part of the error line
};

class BadController : public testing::TestWithParam<BadCase> {};

// The test cases keep bare pointers, so the text must outlive this call; the static string lives
// until the program ends. It holds 100000 opening brackets and no closing one, and the refusal
// must name the depth, not the missing end.
const char* DeeplyNested() {
    static const std::string text = std::string(100000, '[');
    return text.c_str();
}

TEST_P(BadController, IsReportedWithItsPlaceAndTheAnimatorStaysIdle) {
    AnimWorld w;
    // The controller must be registered before Make names it, as that is when the animator looks
    // it up.
    w.tw.GetWorld().Service<AnimatorSystem>().AddController("Bad", GetParam().json);
    Animator& a = w.Make("Unit", "Bad");
    // Two kinds of error are expected: one with the place and cause, and one saying that the whole
    // controller was not loaded. At least one of each is asked for, since one mistake may lead to
    // more than one line.
    EXPECT_GE(w.tw.Logs().Count(LogLevel::Error, GetParam().expected), 1) << GetParam().what;
    EXPECT_GE(w.tw.Logs().Count(LogLevel::Error, "animator controller \"Bad\" not loaded"), 1);
    EXPECT_FALSE(a.IsReady());
    // Everything an idle animator is asked stays quiet and safe.
    a.SetBool("Run", true);
    // Neither the parameters nor the states named here exist on an animator without a controller,
    // and there is no layer 1 to play on.
    a.SetTrigger("Die");
    a.Play("Idle", 1);
    w.tw.Step(3);
    // With no controller there is no current state, which reads as an empty name.
    EXPECT_EQ(a.GetCurrentState(), "");
    EXPECT_FALSE(a.IsInTransition());
}

// The expected text is a fragment of the log line. Places are paths of keys and zero-based
// indexes: a second parameter of the same name is reported at /parameters/1, the later of the two.
// The number cases sit beyond different limits: 1e999 does not fit a double, 1e39 and 1e300 fit a
// double but not a float, and 3000000000 is above the largest 32-bit int, 2147483647. A length of
// 1e-30 is above 0 and still refused, because the minimum is 0.01 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadController,
    testing::Values(
        BadCase{"syntax", R"({"layers": [)", "<controller Bad>: /: not valid JSON"},
        BadCase{"no layers", R"({"parameters": []})", "missing array \"layers\""},
        BadCase{"unknown field", R"({"layers": [{"name": "L", "states": [{"name": "A", "clipp": "X"}]}]})",
                "/layers/0/states/0: unknown field \"clipp\""},
        BadCase{
            "dangling state",
            R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
            "/layers/0/states/0/transitions/0/to: unknown state \"B\" (the states of layer \"L\" are A)"},
        BadCase{"unknown clip", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Walk"}]}]})",
                "/layers/0/states/0/clip: unknown clip \"Walk\""},
        BadCase{
            "zero length",
            R"({"clips": [{"name": "C", "length": 0}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
            "/clips/0/length: length must be above 0"},
        BadCase{"event out of range",
                R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 1.5, "name": "E"}]}],
                    "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                "/clips/0/events/0/time: time is normalised"},
        BadCase{"float without op",
                R"({"parameters": [{"name": "Rate", "type": "Float"}],
                    "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Rate"}]}]}]}]})",
                "/layers/0/states/0/transitions/0/conditions/0: \"Rate\" needs an \"op\""},
        BadCase{"transition that always holds",
                R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
                "needs \"conditions\", an \"exitTime\", or both"},
        BadCase{"duplicate parameter",
                R"({"parameters": [{"name": "Run", "type": "Bool"}, {"name": "Run", "type": "Float"}],
                    "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                "/parameters/1/name: duplicate parameter \"Run\""},
        // Numbers are checked against what they go into, never cast blindly.
        BadCase{
            "number beyond any double",
            R"({"clips": [{"name": "C", "length": 1e999}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
            "<controller Bad>: /clips/0/length: number 1e999 is beyond"},
        BadCase{
            "clip too short to play",
            R"({"clips": [{"name": "C", "length": 1e-30}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
            "/clips/0/length: length must be at least 0.01 seconds"},
        BadCase{"float beyond a float",
                R"({"parameters": [{"name": "Rate", "type": "Float", "default": 1e300}],
                    "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                "/parameters/0/default: number 1e+300 is beyond the range of a float"},
        BadCase{"int default beyond an int",
                R"({"parameters": [{"name": "Ammo", "type": "Int", "default": 1e20}],
                    "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                "/parameters/0/default: number 1e+20 out of range"},
        BadCase{"int condition beyond an int",
                R"({"parameters": [{"name": "Ammo", "type": "Int"}],
                    "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A",
                        "conditions": [{"parameter": "Ammo", "op": "Less", "value": 3000000000}]}]}]}]})",
                "/layers/0/states/0/transitions/0/conditions/0/value: number 3000000000 out of range"},
        BadCase{"pose key beyond a float",
                R"({"clips": [{"name": "C", "length": 1, "pose": {"bob": [[0, 1e39]]}}],
                    "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                "/clips/0/pose/bob/0: number 1e+39 is beyond the range of a float"},
        BadCase{"nested too deeply", DeeplyNested(), "nested deeper than"}));

TEST(BadController, AMissingFileIsReportedOnceWithItsPath) {
    AnimWorld w;
    Animator& a = w.Make("A", "Ghost");
    Animator& b = w.Make("B", "Ghost");
    // Two animators ask for the same missing name, and the failure is reported for the first
    // alone; the second stays idle without another line.
    EXPECT_EQ(
        w.tw.Logs().Count(LogLevel::Error, "animations/Ghost.json: animator controller \"Ghost\" not found"),
        1);
    EXPECT_FALSE(a.IsReady());
    EXPECT_FALSE(b.IsReady());
}

TEST(ControllerContent, ComesFromTheWorldsContentLibrary) {
    AnimWorld w;
    // The name is not registered through AddController, so the animator can find it in the content
    // library alone. The file has to be there before Make asks for it.
    w.tw.AddContentFile("animations/Memory.json", std::string(engine::test::UnitController));
    Animator& a = w.Make("A", "Memory");
    EXPECT_TRUE(a.IsReady());
    EXPECT_EQ(a.GetController()->source, w.tw.Content().DisplayPath("animations/Memory.json"));
    // Controller files are not data assets.
    (void)w.tw.Content().AllAssets();
    // Listing the assets goes over the content that holds the controller file; taking it for an
    // asset would count as an error.
    EXPECT_EQ(w.tw.Content().ErrorCount(), 0u);
}

TEST(ControllerContent, TheValidatorChecksTheControllerEachAnimatorNames) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folders.
    // The last folder is called content because the expected messages begin with that name.
    const fs::path root =
        fs::temp_directory_path() / ("anim_validate_" + std::to_string(::getpid())) / "content";
    fs::create_directories(root / "animations");
    fs::create_directories(root / "levels/era0");
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before the validator reads it.
    std::ofstream(root / "animations/Unit.json") << engine::test::UnitController;
    // Three animators, one for each outcome: component 0 names a controller that exists, 1 names
    // one with no file, and 2 tries to climb out of the folder.
    std::ofstream(root / "levels/era0/level01.json") << R"({"components": [
        {"type": "Animator", "controller": "Unit"}, {"type": "Animator", "controller": "Ghost"},
        {"type": "Animator", "controller": "../Unit"}]})";

    std::vector<std::string> lines;
    for (const auto& p : content::ValidateAll(root.string()))
        lines.push_back(p.ToString());
    const std::string file = "content/levels/era0/level01.json: ";
    // Comparing the whole list also proves what is absent: nothing is reported for component 0 or
    // for the valid controller file, and the order is that of the components.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         file + "/components/1/controller: no file content/animations/Ghost.json (named by "
                                "\"Ghost\"); add it or fix the name",
                         file + "/components/2/controller: \"../Unit\" refused: \".\" and \"..\" are not "
                                "allowed; content names stay inside the content folder; the field keeps its "
                                "default"}));
    // Removes the folder named after the process, which contains the content folder, so nothing is
    // left behind.
    fs::remove_all(root.parent_path());
}

TEST(ControllerContent, TheValidatorReportsABrokenControllerWhereItIsAndLogsNothing) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("anim_broken_" + std::to_string(::getpid())) / "content";
    fs::create_directories(root / "animations");
    // Two mistakes in one file: a clip name that does not exist, deep inside a state, and an
    // unknown field at the top. Both must be reported, so checking may not stop at the first.
    std::ofstream(root / "animations/Broken.json")
        << R"({"clips": [{"name": "C", "length": 1}], "layers": [{"name": "L", "states": [{"name": "A",
              "clip": "Missing"}]}], "extra": 1})";
    // Must exist before ValidateAll runs, or lines logged during validation would go uncaptured
    // and the last check would pass for nothing.
    engine::test::TestWorld tw; // its capture sink shows whether anything was logged
    std::vector<std::string> lines;
    // Keeps the problems of this one file, so remarks about the rest of the folder cannot change
    // the count.
    for (const auto& p : content::ValidateAll(root.string()))
        if (p.file.find("animations/Broken.json") != std::string::npos) lines.push_back(p.pointer);
    EXPECT_EQ(lines.size(), 2u) << "the unknown field and the unknown clip, each with its place";
    // The unknown field sits in the outermost object, whose place is written as a single slash.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "/"), lines.end());
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Broken.json"), 0);
    fs::remove_all(root.parent_path());
}

// The game's controllers, as the soldier and enemy code drive them.
class GameControllers : public testing::Test {
protected:
    AnimWorld w;
    // Runs before the test body, so the names given to Make there are looked up in the game's
    // content folder.
    void SetUp() override { w.tw.UseContentFolder(engine::test::TestWorld::GameContentRoot()); }
};

TEST_F(GameControllers, SoldierRunsShootsFasterWithRateAndDies) {
    std::vector<std::string> heard;
    Animator& a = w.Make("Soldier", "Soldier");
    ASSERT_TRUE(a.IsReady());
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Error), 0);
    auto& rec = a.GetGameObject().AddComponent<engine::test::EventRecorder>();
    rec.out = &heard;
    for (auto e : {"SpawnBulletAnimEvent", "FireBulletAnimEvent", "InstantlyFireAnimEvent"})
        rec.Listen(a, e);
    // Counts both firing events as shots. The list is captured by reference, so a call counts what
    // is in it at that moment, including after a clear.
    auto shots = [&heard] {
        return std::count(heard.begin(), heard.end(), "Soldier:FireBulletAnimEvent") +
               std::count(heard.begin(), heard.end(), "Soldier:InstantlyFireAnimEvent");
    };

    a.SetBool("SimpleRunning", true);
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(0), "Run");

    // The soldier's hit timer: shooting while running.
    a.SetBool("RunShoot", true);
    // With running switched off, the legs must keep going on RunShoot alone, while layer 1 shoots.
    a.SetBool("SimpleRunning", false);
    w.tw.Advance(2.0f);
    EXPECT_EQ(a.GetCurrentState(0), "Run");
    EXPECT_EQ(a.GetCurrentState(1), "Shoot");
    // The baseline for the faster rates below. Requiring at least two shots ensures that there is
    // a real rhythm to beat and that the first two entries exist.
    const auto atRate1 = shots();
    ASSERT_GE(atRate1, 2);
    // The bullet is spawned before it is fired; the reverse order would fire a bullet that is not
    // there yet.
    EXPECT_EQ(heard[0], "Soldier:SpawnBulletAnimEvent");
    EXPECT_EQ(heard[1], "Soldier:FireBulletAnimEvent");

    // Clearing first and advancing the same 2 s makes the counts comparable. Both rates are
    // measured against rate 1, not against each other.
    for (float rate : {1.25f, 2.0f}) {
        heard.clear();
        a.SetFloat("Rate", rate);
        w.tw.Advance(2.0f);
        EXPECT_GT(shots(), atRate1) << "at Rate " << rate;
    }

    a.SetBool("RunShoot", false);
    a.SetTrigger("Die");
    w.tw.Advance(1.5f);
    EXPECT_EQ(a.GetCurrentState(0), "Die");
    // Shooting has to stop on the upper layer as well, or a dead soldier would go on firing.
    EXPECT_EQ(a.GetCurrentState(1), "Idle");
    EXPECT_GT(a.GetPose().Fall(), 45.0f);

    // Brings the dead soldier back for reuse: Play leaves Die on the spot, with no frame and no
    // parameter needed, and both layers must be set.
    a.Play("Idle", 1);
    a.Play("Idle", 0);
    EXPECT_EQ(a.GetCurrentState(0), "Idle");
    EXPECT_EQ(a.GetCurrentState(1), "Idle");
}

TEST_F(GameControllers, PlayerModelRunsOnItsTrigger) {
    Animator& a = w.Make("Player", "Player");
    ASSERT_TRUE(a.IsReady());
    // Run is a trigger in this controller, whereas the Unit controller has a bool of that name. A
    // parameter of another type would ignore the call and leave the state unchanged.
    a.SetTrigger("Run");
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(), "Run");
}

TEST_F(GameControllers, EnemyWalksGetsHitFiresAndThrows) {
    std::vector<std::string> heard;
    Animator& a = w.Make("Enemy", "Enemy");
    ASSERT_TRUE(a.IsReady());
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Error), 0);
    auto& rec = a.GetGameObject().AddComponent<engine::test::EventRecorder>();
    rec.out = &heard;
    for (auto e : {"BulletSpawn", "Throw", "InstantlyFire"})
        rec.Listen(a, e);

    a.SetBool("WalkLeft", true);
    w.tw.Advance(0.5f);
    EXPECT_EQ(a.GetCurrentState(0), "WalkLeft");
    EXPECT_NE(a.GetPose().Lean(), 0.0f);

    // WalkLeft is still true here, so the hit has to break into a walk that would otherwise go on.
    a.SetTrigger("Hit");
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(0), "Hit");

    a.SetBool("Shoot", true); // a thrower
    w.tw.Advance(3.0f);
    // Stops the test before the two lookups below could read past the end of a shorter list.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "Enemy:BulletSpawn");
    EXPECT_EQ(heard[1], "Enemy:Throw");

    // Drops the thrower's events, so that what follows comes from the switch to Fire.
    heard.clear();
    a.SetBool("Shoot", false);
    a.SetBool("Fire", true);
    w.tw.Advance(3.0f);
    ASSERT_FALSE(heard.empty());
    // As many matches as entries means that nothing else was heard: no BulletSpawn or Throw is
    // left over from the thrower. The cast matches the signed result of std::count.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Enemy:InstantlyFire"), static_cast<long>(heard.size()));

    a.SetTrigger("Die");
    // Both triggers are pending in the same frame. Whichever is looked at first, the enemy must be
    // in Die a second later and not be drawn back out by the hit.
    a.SetTrigger("Hit"); // hit and killed by the same bullet: dead stays dead
    w.tw.Advance(1.0f);
    EXPECT_EQ(a.GetCurrentState(0), "Die");
}
